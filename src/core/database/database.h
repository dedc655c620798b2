#pragma once

#include "core/database/upkeep.h"
#include "core/sqlite/connection.h"
#include "core/sqlite/transaction.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace quor {

// Holds the store for restore and reset. Reads and writes take it shared, side by side; a hold
// takes it alone once they have finished, and from the moment it asks no new one starts, so a
// stream of reads never keeps it waiting.
class StoreGate {
 public:
  void enter();
  void leave();
  void hold();
  void release();
  // Whether a hold runs or waits to run.
  bool holding() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  int entered_ = 0;
  bool held_ = false;
  int holds_ = 0;  // running or waiting
};

// The core's database file, schema brought up to date, in write-ahead-log mode so that reads
// run beside each other and beside the one write:
// 1. Every write runs on the one writing connection, one at a time, so the program never meets
//    its own lock ("database is locked"); another process on the same file waits up to the
//    connection's busy timeout.
// 2. Reads run on a small pool of read-only connections, each alone on its connection.
// 3. A unit inside a unit of the same thread runs on the outer unit's connection: a read inside
//    a write sees what the write did so far, and a write inside a read takes the writer.
// 4. A command declared a write (running_call_access) reads on the writer too: what it writes
//    between its reads must be what it reads next.
// 5. Restore and reset hold the store (StoreGate): they start once every running read and
//    write has finished, and nothing starts until they end.
// 6. What a large write leaves for later (the log's checkpoint, the search index's merging)
//    runs after it on a thread of its own (Upkeep), as writes of its own.
class Database {
 public:
  // Room for a search read in eight parts (ReadParts) with one reader left for other calls.
  static constexpr std::size_t kReadConnections = 9;
  // What the write-ahead log keeps on disk once a large write (a restore) has been copied into
  // the file: about what SQLite's automatic checkpoint lets it grow to (1 000 pages).
  static constexpr std::int64_t kWalSizeLimit = 4 * 1024 * 1024;

  // Opens the file and runs the first-opening sequence; throws its failure.
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // fn(connection) alone on a connection, without a transaction of its own.
  template <class F>
  auto read(F&& fn) {
    Lease lease(*this, LeaseKind::read);
    return std::forward<F>(fn)(lease.connection());
  }

  // fn(connection) on the writer, inside one transaction: everything fn wrote is rolled back
  // when it throws. A write inside a write is a nested unit of the outer one.
  template <class F>
  auto write(F&& fn) {
    Lease lease(*this, LeaseKind::write);
    Connection& connection = lease.connection();
    return with_transaction(connection, [&] { return std::forward<F>(fn)(connection); });
  }

  // fn(connection) on a connection of its own, inside one read transaction: a long read (a
  // backup, an export) sees one state of the file while other reads and writes go on.
  template <class F>
  auto snapshot(F&& fn) {
    Lease lease(*this, LeaseKind::snapshot);
    Connection& connection = lease.connection();
    return with_read_transaction(connection, [&] { return std::forward<F>(fn)(connection); });
  }

  // fn(connection) on the writer, without a transaction of its own, with the store held: nothing
  // else runs meanwhile. Not inside another unit of this database. Once fn has run, the log is
  // emptied into the file: a hold rewrites the whole file (a restore, a reset), and the log
  // would keep that size until the program ends, its limit applying only when a later write
  // starts it over.
  template <class F>
  auto hold(F&& fn) {
    Lease lease(*this, LeaseKind::hold);
    if constexpr (std::is_void_v<std::invoke_result_t<F, Connection&>>) {
      std::forward<F>(fn)(lease.connection());
      truncate_log(lease.connection());
    } else {
      auto result = std::forward<F>(fn)(lease.connection());
      truncate_log(lease.connection());
      return result;
    }
  }

  // Whether a hold runs or waits to run.
  bool holding() const { return gate_.holding(); }

  // Waits until the upkeep that the writes so far left is done (tests and benchmarks).
  void settle();

 private:
  friend class ReadParts;
  enum class LeaseKind { read, write, snapshot, hold };

  // Copies the log into the file and empties it; no other connection reads while a hold runs.
  static void truncate_log(Connection& writer);

  // One connection lent to the calling thread for one unit, with the locks that go with it.
  class Lease {
   public:
    Lease(Database& database, LeaseKind kind);
    ~Lease();
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    Connection& connection() { return *connection_; }

   private:
    friend class Database;
    friend class ReadParts;
    void take(LeaseKind kind);
    void release() noexcept;

    Database& database_;
    Connection* connection_ = nullptr;
    const Lease* previous_ = nullptr;  // this thread's innermost unit before this one
    const Lease* outer_ = nullptr;     // this thread's unit of the same database, if any
    bool entered_ = false;
    bool held_ = false;
    bool writing_ = false;
    std::unique_ptr<Connection> reader_;  // a pooled reader or a snapshot's own connection
    bool pooled_ = false;
    std::uint64_t writes_before_ = 0;  // the database's writes when this unit began
  };

  std::unique_ptr<Connection> open_reader();
  std::unique_ptr<Connection> take_reader();
  // Up to `most` readers that no call waits for, keeping one for the next call; never waits.
  std::vector<std::unique_ptr<Connection>> take_spare_readers(std::size_t most);
  void give_back(std::unique_ptr<Connection> reader);
  // This thread's unit that took `db` from the pool, if one did.
  static const Lease* pooled_lease_of(const Connection& db);

  std::filesystem::path file_;
  StoreGate gate_;
  std::mutex writer_mutex_;
  Connection writer_;
  std::atomic<std::uint64_t> writes_ = 0;  // units that have ended on the writer
  std::mutex readers_mutex_;
  std::condition_variable reader_free_;
  std::vector<std::unique_ptr<Connection>> idle_readers_;
  std::size_t opened_readers_ = 0;
  std::unique_ptr<Upkeep> upkeep_;  // last: stops before the connections close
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
