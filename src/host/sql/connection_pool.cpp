#include "host/sql/connection_pool.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// A page's SQL reaches only the file its connection string names and the connection it runs
// on: attaching another database, or writing a copy with VACUUM INTO (which attaches its
// target), could create or change files anywhere on the disk, and a few pragmas set what holds
// for every connection of the process (where SQLite writes its temporary files, how much memory
// all of them may take), the program's own included. The nameless database a plain VACUUM
// attaches is private and temporary; reading those pragmas changes nothing.
constexpr const char* kProcessWidePragmas[] = {"temp_store_directory", "soft_heap_limit",
                                               "hard_heap_limit"};

// What the authorizer refused last on this thread. It runs inside the preparing call, on that
// call's thread, and SQLite tells the caller only "not authorized".
thread_local std::string refused_statement;

int refuse_outside_reach(void*, int action, const char* name, const char* value, const char*,
                         const char*) {
  if (action == SQLITE_DETACH || (action == SQLITE_ATTACH && name != nullptr && name[0] != '\0')) {
    refused_statement = "ATTACH is not allowed.";
    return SQLITE_DENY;
  }
  if (action == SQLITE_PRAGMA && value != nullptr) {
    for (const char* pragma : kProcessWidePragmas) {
      if (sqlite3_stricmp(name, pragma) != 0) continue;
      refused_statement = std::string("PRAGMA ") + pragma + " is not allowed.";
      return SQLITE_DENY;
    }
  }
  return SQLITE_OK;
}

std::unique_ptr<Connection> open_connection(const std::filesystem::path& file) {
  auto connection = std::make_unique<Connection>(file);
  sqlite3_set_authorizer(connection->handle(), refuse_outside_reach, nullptr);
  return connection;
}

// A connection can fail only in ways a trivial statement shows (out of memory, a broken
// handle); the file itself is not read by it.
bool passes_test(Connection& connection) {
  return connection.try_exec("SELECT 1");
}

}  // namespace

std::optional<std::string> refusal_of(const DatabaseError& error) {
  if ((error.code() & 0xff) != SQLITE_AUTH) return std::nullopt;
  return refused_statement;
}

ConnectionPool::Lease::~Lease() {
  if (connection_) pool_->release(std::move(connection_), opened_);
}

ConnectionPool::ConnectionPool(std::filesystem::path file, PoolLimits limits)
    : file_(std::move(file)), limits_(limits) {
  auto first = open_connection(file_);
  Clock::time_point now = Clock::now();
  idle_.push_back({std::move(first), now, now});
  open_ = 1;
  reaper_ = std::jthread([this](std::stop_token stop) { reap(stop); });
}

ConnectionPool::~ConnectionPool() {
  close();
}

ConnectionPool::Lease ConnectionPool::acquire() {
  Doomed doomed;  // closed after the lock is let go
  std::unique_lock lock(mutex_);
  const Clock::time_point deadline = Clock::now() + limits_.acquire_timeout;
  for (;;) {
    if (closed_) throw std::runtime_error("attempted to acquire a connection on a closed pool");
    take_expired(Clock::now(), doomed);
    while (!idle_.empty()) {
      Idle slot = std::move(idle_.back());
      idle_.pop_back();
      if (passes_test(*slot.connection))
        return Lease(*this, std::move(slot.connection), slot.opened);
      doomed.push_back(std::move(slot.connection));
      --open_;
    }
    if (open_ < limits_.max_connections) {
      ++open_;
      lock.unlock();
      try {
        return Lease(*this, open_connection(file_), Clock::now());
      } catch (...) {
        lock.lock();
        --open_;
        available_.notify_one();
        throw;
      }
    }
    if (available_.wait_until(lock, deadline) == std::cv_status::timeout && idle_.empty() &&
        open_ >= limits_.max_connections && !closed_)
      throw std::runtime_error("pool timed out while waiting for an open connection");
  }
}

void ConnectionPool::release(std::unique_ptr<Connection> connection,
                             Clock::time_point opened) noexcept {
  // A statement cannot leave a transaction open across calls: each call stands alone.
  if (connection->in_transaction()) connection->try_exec("ROLLBACK");
  Doomed doomed;
  std::lock_guard lock(mutex_);
  Clock::time_point now = Clock::now();
  if (closed_ || now - opened >= limits_.max_lifetime) {
    doomed.push_back(std::move(connection));
    --open_;
    available_.notify_all();
    return;
  }
  idle_.push_back({std::move(connection), opened, now});
  ++idle_generation_;
  available_.notify_one();
  reaper_wake_.notify_one();
}

void ConnectionPool::take_expired(Clock::time_point now, Doomed& doomed) {
  auto expired = [&](const Idle& slot) {
    return now - slot.idle_since >= limits_.idle_timeout ||
           now - slot.opened >= limits_.max_lifetime;
  };
  for (Idle& slot : idle_) {
    if (expired(slot)) doomed.push_back(std::move(slot.connection));
  }
  auto gone = std::remove_if(idle_.begin(), idle_.end(),
                             [](const Idle& slot) { return slot.connection == nullptr; });
  open_ -= static_cast<std::size_t>(idle_.end() - gone);
  idle_.erase(gone, idle_.end());
}

ConnectionPool::Clock::time_point ConnectionPool::next_expiry(Clock::time_point now) const {
  // With nothing idle the reaper sleeps until a connection comes back and wakes it.
  Clock::time_point next = now + std::chrono::hours(1);
  for (const Idle& slot : idle_)
    next = std::min(
        {next, slot.idle_since + limits_.idle_timeout, slot.opened + limits_.max_lifetime});
  return next;
}

void ConnectionPool::reap(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    Doomed doomed;
    take_expired(Clock::now(), doomed);
    if (!doomed.empty()) {
      lock.unlock();
      doomed.clear();
      lock.lock();
      continue;
    }
    std::uint64_t seen = idle_generation_;
    reaper_wake_.wait_until(lock, stop, next_expiry(Clock::now()),
                            [&] { return idle_generation_ != seen; });
  }
}

void ConnectionPool::close() {
  {
    Doomed doomed;
    std::unique_lock lock(mutex_);
    closed_ = true;
    for (Idle& slot : idle_) doomed.push_back(std::move(slot.connection));
    open_ -= idle_.size();
    idle_.clear();
    available_.notify_all();
    available_.wait(lock, [this] { return open_ == 0; });
  }
  if (reaper_.joinable()) {
    reaper_.request_stop();
    reaper_.join();
  }
}

std::size_t ConnectionPool::open_connections() const {
  std::lock_guard lock(mutex_);
  return open_;
}

}  // namespace quor
