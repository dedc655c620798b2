#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/database_error.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace quor {

struct PoolLimits {
  std::size_t max_connections = 10;
  std::chrono::milliseconds acquire_timeout = std::chrono::seconds(30);
  std::chrono::milliseconds idle_timeout = std::chrono::seconds(600);
  std::chrono::milliseconds max_lifetime = std::chrono::seconds(1800);
};

// The text for a statement that the pool's connections refuse to prepare (ATTACH, DETACH,
// VACUUM INTO, setting a pragma that holds for the whole process), as the user reads it; nullopt
// when `error`, thrown on this thread, is not such a refusal.
std::optional<std::string> refusal_of(const DatabaseError& error);

// Up to max_connections connections to one database file, opened on demand. A connection
// idle for idle_timeout is closed, one older than max_lifetime is replaced, and each is tested
// before it is handed out. Safe to use from many threads at once.
class ConnectionPool {
  using Clock = std::chrono::steady_clock;

 public:
  // Exclusive use of one connection until the lease ends.
  class Lease {
   public:
    Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection, Clock::time_point opened)
        : pool_(&pool), connection_(std::move(connection)), opened_(opened) {}
    ~Lease();
    Lease(Lease&& other) noexcept = default;
    Lease& operator=(Lease&&) = delete;
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    Connection& operator*() const { return *connection_; }
    Connection* operator->() const { return connection_.get(); }

   private:
    ConnectionPool* pool_;
    std::unique_ptr<Connection> connection_;
    Clock::time_point opened_;
  };

  // Opens the first connection at once, so a missing file is created now; throws
  // DatabaseError when it cannot be opened.
  explicit ConnectionPool(std::filesystem::path file, PoolLimits limits = {});
  // Closes the pool (see close()).
  ~ConnectionPool();
  ConnectionPool(const ConnectionPool&) = delete;
  ConnectionPool& operator=(const ConnectionPool&) = delete;

  // A free connection, waiting up to acquire_timeout for one. Throws "pool timed out while
  // waiting for an open connection", or "attempted to acquire a connection on a closed pool".
  Lease acquire();

  // Refuses every later acquire, closes the idle connections and waits until the leased ones
  // come back, closing them too. Must not be called by a thread that holds a lease.
  void close();

  std::size_t open_connections() const;

 private:
  struct Idle {
    std::unique_ptr<Connection> connection;
    Clock::time_point opened;
    Clock::time_point idle_since;
  };
  using Doomed = std::vector<std::unique_ptr<Connection>>;

  void release(std::unique_ptr<Connection> connection, Clock::time_point opened) noexcept;
  void take_expired(Clock::time_point now, Doomed& doomed);
  Clock::time_point next_expiry(Clock::time_point now) const;
  void reap(std::stop_token stop);

  const std::filesystem::path file_;
  const PoolLimits limits_;
  mutable std::mutex mutex_;
  std::condition_variable available_;
  std::condition_variable_any reaper_wake_;
  std::vector<Idle> idle_;  // the most recently used last
  std::size_t open_ = 0;    // idle and leased
  std::uint64_t idle_generation_ = 0;
  bool closed_ = false;
  std::jthread reaper_;
};

}  // namespace quor
