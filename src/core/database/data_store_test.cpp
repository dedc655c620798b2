/*
 * Checks that a DataStore opens its file once and that the writer behind it takes concurrent
 * writes. Each store gets a locate function, which the first database() call runs on the opening
 * thread while the caller waits for the outcome. Counting those runs shows that neither success
 * nor failure leads to a second opening. The last test writes from several threads through a
 * fixture that has already opened the store.
 */
#include "core/database/database.h"

#include "core/sqlite/json_values.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

namespace quor {
namespace {

std::string failure_of(DataStore& store) {
  try {
    store.database();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no failure";
}

TEST(DataStore, OpensOnceAndHandsEveryCallerTheSameDatabase) {
  testing::TempDir dir;
  // Atomic because the opening thread increments it while the test thread reads it.
  std::atomic<int> located = 0;
  DataStore store([&] {
    ++located;
    return dir.path() / "ploverbook.db";
  });
  EXPECT_EQ(store.state(), DatabaseState::not_opened);
  store.begin_opening();
  Database* seen[4] = {};
  std::vector<std::thread> callers;
  // Each thread writes its own slot and the slots are read only after the joins, so they need no
  // lock.
  for (Database*& slot : seen) callers.emplace_back([&] { slot = &store.database(); });
  for (std::thread& caller : callers) caller.join();
  for (Database* one : seen) EXPECT_EQ(one, seen[0]);
  EXPECT_EQ(store.state(), DatabaseState::open);
  EXPECT_EQ(located, 1);
  // Nothing in the test writes this setting, so finding it shows that the opening also filled the
  // new file.
  EXPECT_EQ(store.database().read([](Connection& db) {
    return select_value(db, "SELECT value FROM settings WHERE key = 'currency'");
  }),
            SqlValue(std::string("ZAR")));
}

TEST(DataStore, AFailedOpeningIsFinalAndAlwaysTheSameText) {
  testing::TempDir dir;
  std::filesystem::path file = dir.path() / "ploverbook.db";
  // 4096 bytes of x carry no SQLite header, so the opening fails with code 26.
  std::ofstream(file) << std::string(4096, 'x');
  std::atomic<int> located = 0;
  DataStore store([&] {
    ++located;
    return file;
  });
  const std::string text = "error returned from database: (code: 26) file is not a database";
  EXPECT_EQ(failure_of(store), text);
  EXPECT_EQ(store.state(), DatabaseState::failed);
  // Mending the file changes nothing until the program restarts.
  std::filesystem::remove(file);
  EXPECT_EQ(failure_of(store), text);
  EXPECT_EQ(located, 1);
}

TEST(DataStore, NoApplicationDataFolderFailsTheOpening) {
  DataStore store([]() -> std::filesystem::path {
    throw std::runtime_error("Couldn't create app config dir");
  });
  EXPECT_EQ(failure_of(store), "Couldn't create app config dir");
  EXPECT_EQ(store.state(), DatabaseState::failed);
}

class StoreWrites : public ::testing::Test {
 protected:
  testing::TempDir dir;
  // Declared after dir, so the store and its connections are destroyed before the folder object.
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  void SetUp() override {
    store.database().write([](Connection& db) { execute(db, "CREATE TABLE t (v INTEGER)"); });
  }
  std::int64_t rows() {
    return std::get<std::int64_t>(store.database().read(
        [](Connection& db) { return select_value(db, "SELECT COUNT(*) FROM t"); }));
  }
};

// Many writers at once on the one connection: none may meet the program's own lock.
TEST_F(StoreWrites, ConcurrentWritesNeverReportDatabaseIsLocked) {
  constexpr int kThreads = 8, kWrites = 40;
  std::vector<std::thread> writers;
  std::atomic<int> failures = 0;
  for (int t = 0; t < kThreads; ++t) {
    writers.emplace_back([&] {
      for (int i = 0; i < kWrites; ++i) {
        try {
          store.database().write([](Connection& db) {
            execute(db, "INSERT INTO t VALUES (1)");
            execute(db, "INSERT INTO t VALUES (2)");
          });
        } catch (const std::exception&) {
          ++failures;
        }
      }
    });
  }
  for (std::thread& writer : writers) writer.join();
  EXPECT_EQ(failures, 0);
  // 8 threads times 40 transactions of two inserts make 640 rows.
  EXPECT_EQ(rows(), 2 * kThreads * kWrites);
}

}  // namespace
}  // namespace quor
