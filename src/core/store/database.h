#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/transaction.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace quor {

// The core's one connection to the database file, schema brought up to date. Operations take
// it one at a time, so the program never meets its own lock ("database is locked"); another
// process on the same file waits up to the connection's busy timeout.
class Database {
 public:
  // Opens the file and runs the first-opening sequence; throws its failure.
  explicit Database(const std::filesystem::path& file);

  // fn(connection) alone on the connection.
  template <class F>
  auto read(F&& fn) {
    std::lock_guard lock(mutex_);
    return std::forward<F>(fn)(connection_);
  }

  // fn(connection) alone on the connection, inside one transaction: everything fn wrote is
  // rolled back when it throws. A write inside a write is a nested unit of the outer one.
  template <class F>
  auto write(F&& fn) {
    std::lock_guard lock(mutex_);
    return with_transaction(connection_, [&] { return std::forward<F>(fn)(connection_); });
  }

 private:
  std::recursive_mutex mutex_;
  Connection connection_;
};

enum class DatabaseState { not_opened, opening, open, failed };

// The one database of a process, opened once. The first request starts the opening on a
// thread of its own; every request, also one made while that still runs, gets its outcome:
// the database, or the same failure every time. A failed opening is never retried.
class DataStore {
 public:
  // `locate` names the file; it may throw (no application-data folder), which fails the
  // opening like any other step.
  explicit DataStore(std::function<std::filesystem::path()> locate);
  // Waits for an opening still running.
  ~DataStore();
  DataStore(const DataStore&) = delete;
  DataStore& operator=(const DataStore&) = delete;

  // Starts the opening unless it has started; returns at once.
  void begin_opening();
  DatabaseState state() const;
  // The open database, waiting for the opening; throws the opening's failure.
  Database& database();

 private:
  void open(std::promise<void> done);

  std::function<std::filesystem::path()> locate_;
  mutable std::mutex mutex_;
  DatabaseState state_ = DatabaseState::not_opened;
  std::shared_future<void> outcome_;
  std::unique_ptr<Database> database_;
  std::thread opener_;
};

// The process's store: ploverbook.db in the application-data folder.
DataStore& data_store();

// Starts the first opening off the calling thread; the host calls it right after start-up so
// that the first page does not wait for the schema.
void start_database_bootstrap();

// The process's open database (waits for the first opening; throws its failure).
Database& get_database();

}  // namespace quor
