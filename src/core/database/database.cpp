/*
 * Lends connections to units of work and opens the process's database once, on a background
 * thread. A unit is a Lease: it passes the StoreGate, then takes the writer's lock or a reader,
 * and gives everything back when it ends. Leases of one thread form a chain, through which a
 * nested unit finds its outer unit and skips the gate; entering again could deadlock behind a
 * waiting hold. DataStore builds the Database and passes success or failure to callers through a
 * shared future.
 */
#include "core/database/database.h"

#include "core/command/call_access.h"
#include "core/database/bootstrap.h"
#include "core/platform/app_paths.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quor {
namespace {

// The thread's innermost unit, of whichever database; each unit points to the one before.
thread_local const void* innermost_lease = nullptr;

}  // namespace

void StoreGate::enter() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return holds_ == 0; });
  ++entered_;
}

void StoreGate::leave() {
  std::lock_guard lock(mutex_);
  // Only hold() waits for entered_, and only zero can let it go on, so earlier leavers wake
  // nobody.
  if (--entered_ == 0) changed_.notify_all();
}

void StoreGate::hold() {
  std::unique_lock lock(mutex_);
  // Counted before the wait, since enter() tests holds_; otherwise overlapping reads could keep
  // entered_ above zero forever.
  ++holds_;
  changed_.wait(lock, [&] { return entered_ == 0 && !held_; });
  held_ = true;
}

void StoreGate::release() {
  std::lock_guard lock(mutex_);
  held_ = false;
  --holds_;
  // Wakes both kinds of waiter. With a second hold waiting, holds_ drops from 2 to 1: that hold
  // goes on and the units at enter() wait again.
  changed_.notify_all();
}

bool StoreGate::holding() const {
  std::lock_guard lock(mutex_);
  return holds_ > 0;
}

Database::Database(const std::filesystem::path& file) : file_(file), writer_(file) {
  bootstrap_schema(writer_);
  // Kept in the file: every later opening, also another process's, reads beside the writer.
  writer_.exec("PRAGMA journal_mode = WAL");
  // Without a limit the log keeps the size of the largest write until the program ends: as
  // large as the whole file after a restore (34 MB at 100 000 transactions).
  writer_.exec("PRAGMA journal_size_limit = " + std::to_string(kWalSizeLimit));
  upkeep_ = std::make_unique<Upkeep>(*this, file_);
  // A hold's writes end with the log emptied (truncate_log) and the derived tables filled
  // whole: they leave no upkeep.
  writer_.on_log_commit([this](int frames) {
    if (!gate_.holding()) upkeep_->committed(frames);
  });
}

Database::~Database() = default;

void Database::settle() {
  upkeep_->settle();
}

void Database::truncate_log(Connection& writer) {
  writer.exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

std::unique_ptr<Connection> Database::open_reader() {
  auto reader = std::make_unique<Connection>(file_);
  // A write that reached a read connection by mistake fails instead of racing the writer.
  reader->exec("PRAGMA query_only = 1");
  return reader;
}

std::unique_ptr<Connection> Database::take_reader() {
  std::unique_lock lock(readers_mutex_);
  reader_free_.wait(lock,
                    [&] { return !idle_readers_.empty() || opened_readers_ < kReadConnections; });
  if (!idle_readers_.empty()) {
    std::unique_ptr<Connection> reader = std::move(idle_readers_.back());
    idle_readers_.pop_back();
    return reader;
  }
  // The slot is claimed before unlocking, so callers opening at the same time cannot exceed
  // kReadConnections while the file is opened outside the lock.
  ++opened_readers_;
  lock.unlock();
  try {
    return open_reader();
  } catch (...) {
    lock.lock();
    --opened_readers_;
    reader_free_.notify_one();
    throw;
  }
}

std::vector<std::unique_ptr<Connection>> Database::take_spare_readers(std::size_t most) {
  std::vector<std::unique_ptr<Connection>> spare;
  std::size_t openable = 0;
  {
    std::lock_guard lock(readers_mutex_);
    // With 3 readers opened, 1 of them idle, free is 1 + 6 = 7. For most = 8 the count is 6: the
    // idle one and 5 to open, which leaves one slot.
    const std::size_t free = idle_readers_.size() + (kReadConnections - opened_readers_);
    const std::size_t count = std::min(most, free > 0 ? free - 1 : 0);
    while (spare.size() < count && !idle_readers_.empty()) {
      spare.push_back(std::move(idle_readers_.back()));
      idle_readers_.pop_back();
    }
    openable = count - spare.size();
    opened_readers_ += openable;
  }
  for (; openable > 0; --openable) {
    try {
      spare.push_back(open_reader());
    } catch (...) {
      // The parts that have a reader run; the rest are the caller's to do.
      {
        std::lock_guard lock(readers_mutex_);
        // openable drops only after a success, so it still counts the failed reader and those not
        // tried: if the third of 5 fails, 3 slots go back.
        opened_readers_ -= openable;
      }
      reader_free_.notify_all();
      break;
    }
  }
  return spare;
}

// A nested read has the same connection but pooled_ false, so the walk goes on to the unit that
// took it.
const Database::Lease* Database::pooled_lease_of(const Connection& db) {
  for (auto unit = static_cast<const Lease*>(innermost_lease); unit != nullptr;
       unit = unit->previous_)
    if (unit->connection_ == &db && unit->pooled_) return unit;
  return nullptr;
}

void Database::give_back(std::unique_ptr<Connection> reader) {
  {
    std::lock_guard lock(readers_mutex_);
    idle_readers_.push_back(std::move(reader));
  }
  reader_free_.notify_one();
}

Database::Lease::Lease(Database& database, LeaseKind kind)
    : database_(database), previous_(static_cast<const Lease*>(innermost_lease)) {
  for (const Lease* unit = previous_; unit != nullptr; unit = unit->previous_)
    if (&unit->database_ == &database_) {
      outer_ = unit;
      break;
    }
  // A constructor that throws gets no destructor call, so what take() had acquired is released
  // here. The chain is set only afterwards and never points to a failed unit.
  try {
    take(kind);
  } catch (...) {
    release();
    throw;
  }
  innermost_lease = this;
}

Database::Lease::~Lease() {
  innermost_lease = previous_;
  release();
}

void Database::Lease::take(LeaseKind kind) {
  Connection& writer = database_.writer_;
  if (outer_ != nullptr) {
    // The hold would wait for this thread's own outer unit to leave the gate, which it cannot do
    // meanwhile.
    if (kind == LeaseKind::hold) throw std::logic_error("a restore or reset inside another unit");
    connection_ = outer_->connection_;
    // Inside a write the connection is already the writer and this thread owns the mutex; locking
    // it again would be undefined.
    if (kind == LeaseKind::write && connection_ != &writer) {
      database_.writer_mutex_.lock();
      writing_ = true;
      connection_ = &writer;
    }
    return;
  }
  if (kind == LeaseKind::hold) {
    database_.gate_.hold();
    held_ = true;
  } else {
    database_.gate_.enter();
    entered_ = true;
  }
  const bool on_writer = kind == LeaseKind::write || kind == LeaseKind::hold ||
                         (kind == LeaseKind::read && running_call_access() == Access::write);
  if (on_writer) {
    database_.writer_mutex_.lock();
    writing_ = true;
    connection_ = &writer;
  } else if (kind == LeaseKind::read) {
    // Read before waiting for a reader, so a write that ends during the wait counts as later than
    // this value.
    writes_before_ = database_.writes_;
    reader_ = database_.take_reader();
    pooled_ = true;
    connection_ = reader_.get();
  } else {
    // Opened outside the pool, so a long snapshot uses up none of the pooled readers.
    reader_ = database_.open_reader();
    connection_ = reader_.get();
  }
}

// Goes by the flags, so it also undoes a take() that stopped halfway. The gate comes last: a hold
// let in by it finds the writer unlocked and a snapshot's connection closed.
void Database::Lease::release() noexcept {
  if (writing_) {
    ++database_.writes_;
    database_.writer_mutex_.unlock();
  }
  if (pooled_ && reader_) database_.give_back(std::move(reader_));
  reader_.reset();
  if (held_) database_.gate_.release();
  if (entered_) database_.gate_.leave();
}

DataStore::DataStore(std::function<std::filesystem::path()> locate) : locate_(std::move(locate)) {}
DataStore::~DataStore() {
  if (opener_.joinable()) opener_.join();
}

void DataStore::begin_opening() {
  std::lock_guard lock(mutex_);
  // No path sets the state back to not_opened, so a failed opening also ends here.
  if (state_ != DatabaseState::not_opened) return;
  std::promise<void> done;
  outcome_ = done.get_future().share();
  state_ = DatabaseState::opening;
  opener_ = std::thread([this, done = std::move(done)]() mutable { open(std::move(done)); });
}

void DataStore::open(std::promise<void> done) {
  try {
    // Built without the mutex, so state() can answer meanwhile. locate_ runs inside the try, so
    // its exception becomes the outcome too.
    auto database = std::make_unique<Database>(locate_());
    {
      std::lock_guard lock(mutex_);
      database_ = std::move(database);
      state_ = DatabaseState::open;
    }
    // Set after database_ is stored, so a caller it wakes finds the pointer in place.
    done.set_value();
  } catch (...) {
    {
      std::lock_guard lock(mutex_);
      state_ = DatabaseState::failed;
    }
    done.set_exception(std::current_exception());
  }
}

DatabaseState DataStore::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

Database& DataStore::database() {
  begin_opening();
  std::shared_future<void> outcome;
  {
    std::lock_guard lock(mutex_);
    outcome = outcome_;
  }
  // Waits without the mutex, which open() needs to store its result. Rethrows the stored exception
  // on each call after a failure.
  outcome.get();
  return *database_;
}

DataStore& data_store() {
  // Built at the first call, even if several threads make it at once; its destructor joins the
  // opening thread at exit.
  static DataStore store([] { return ensure_app_data_folder() / "ploverbook.db"; });
  return store;
}

void start_database_bootstrap() {
  data_store().begin_opening();
}

Database& get_database() {
  return data_store().database();
}

}  // namespace quor
