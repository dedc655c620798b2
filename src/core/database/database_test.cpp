#include "core/database/database.h"

#include "core/database/derived_tables.h"
#include "core/database/derived_tables_expect.h"
#include "core/database/read_parts.h"

#include "core/command/call_access.h"
#include "core/sqlite/query.h"
#include "core/sqlite/transaction.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Each test holds one unit open on purpose and shows what may run meanwhile. The units are
// ordered by promises, never by sleeps; a future that never comes back means the unit it
// waited for was blocked, which the guard below turns into a failure instead of a hang.
namespace quor {
namespace {

constexpr auto kDeadlockGuard = std::chrono::seconds(60);

// A unit that signals when it has started and then waits until it is let go.
class HeldOpen {
 public:
  void inside() {
    started_.set_value();
    released_.wait();
  }
  void wait_until_started() { started_.get_future().wait(); }
  void let_go() {
    std::call_once(let_go_once_, [&] { let_go_.set_value(); });
  }

 private:
  std::promise<void> started_;
  std::promise<void> let_go_;
  std::shared_future<void> released_ = let_go_.get_future().share();
  std::once_flag let_go_once_;
};

std::int64_t card_count(Connection& db) {
  return std::get<std::int64_t>(select_value(db, "SELECT COUNT(*) FROM accounts"));
}

void add_card(Connection& db, const std::string& name) {
  execute(db, "INSERT INTO accounts (name) VALUES (?)", {name});
}

// fn()'s result, which must come while `held` is still open; when it does not, the held unit
// is let go so that the test fails instead of hanging.
template <class F>
auto answered(HeldOpen& held, F&& fn) {
  auto future = std::async(std::launch::async, std::forward<F>(fn));
  if (future.wait_for(kDeadlockGuard) != std::future_status::ready) {
    ADD_FAILURE() << "blocked by the unit held open";
    held.let_go();
  }
  return future.get();
}

class DatabaseUnits : public ::testing::Test {
 protected:
  testing::TempDir dir;
  Database database{dir.path() / "ploverbook.db"};
  std::int64_t cards_at_start = database.read(card_count);
};

TEST_F(DatabaseUnits, AReadAnswersWhileAWriteIsOpenAndSeesOnlyWhatWasCommitted) {
  HeldOpen write;
  std::thread writer([&] {
    database.write([&](Connection& db) {
      add_card(db, "Written");
      write.inside();
    });
  });
  write.wait_until_started();
  EXPECT_EQ(answered(write, [&] { return database.read(card_count); }), cards_at_start);
  write.let_go();
  writer.join();
  EXPECT_EQ(database.read(card_count), cards_at_start + 1);
}

TEST_F(DatabaseUnits, ReadsRunSideBySide) {
  HeldOpen first;
  std::thread reader([&] {
    database.read([&](Connection& db) {
      card_count(db);
      first.inside();
    });
  });
  first.wait_until_started();
  EXPECT_EQ(answered(first, [&] { return database.read(card_count); }), cards_at_start);
  first.let_go();
  reader.join();
}

// A read in parts runs on spare readers, all in the state of the file it started in, and
// leaves a reader for the next call; a write goes on beside it.
TEST_F(DatabaseUnits, AReadInPartsSeesOneStateAndLeavesAReaderForOthers) {
  for (int round = 0; round < 2; ++round) {
    database.read([&](Connection& db) {
      ReadParts parts(db, 8);
      ASSERT_EQ(parts.size(), Database::kReadConnections - 1);
      EXPECT_EQ(&parts[0], &db);
      database.write([](Connection& writer) { add_card(writer, "Meanwhile"); });
      for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(card_count(parts[i]), cards_at_start + round);
      EXPECT_EQ(std::async(std::launch::async, [&] { return database.read(card_count); }).get(),
                cards_at_start + round + 1);
    });
  }
}

// Inside a read transaction the spare readers can join its state only while no write has
// passed since the read began.
TEST_F(DatabaseUnits, AReadInPartsJoinsTheStateOfATransactionNoWriteHasPassed) {
  database.read([&](Connection& db) {
    with_read_transaction(db, [&] {
      card_count(db);
      ReadParts parts(db, 8);
      ASSERT_EQ(parts.size(), Database::kReadConnections - 1);
      database.write([](Connection& writer) { add_card(writer, "Meanwhile"); });
      for (std::size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(card_count(parts[i]), cards_at_start);
    });
  });
  database.read([&](Connection& db) {
    with_read_transaction(db, [&] {
      card_count(db);
      std::async(std::launch::async, [&] {
        database.write([](Connection& writer) { add_card(writer, "Passed"); });
      }).get();
      EXPECT_EQ(ReadParts(db, 8).size(), 1u);
      EXPECT_EQ(card_count(db), cards_at_start + 1);
    });
  });
}

TEST_F(DatabaseUnits, AReadInPartsIsOneWhereItCouldNotKeepOneState) {
  EXPECT_EQ(database.write([](Connection& db) { return ReadParts(db, 4).size(); }), 1u);
  EXPECT_EQ(database.snapshot([](Connection& db) { return ReadParts(db, 4).size(); }), 1u);
  Connection own(dir.path() / "ploverbook.db");
  EXPECT_EQ(ReadParts(own, 4).size(), 1u);

  HeldOpen write;
  std::thread writer([&] { database.write([&](Connection&) { write.inside(); }); });
  write.wait_until_started();
  EXPECT_EQ(answered(write,
                     [&] {
                       return database.read([](Connection& db) { return ReadParts(db, 4).size(); });
                     }),
            1u);
  write.let_go();
  writer.join();
}

TEST_F(DatabaseUnits, ASnapshotKeepsItsStateWhileReadsAndWritesGoOn) {
  HeldOpen backup;
  std::int64_t seen_at_end = -1;
  std::thread snapshot([&] {
    database.snapshot([&](Connection& db) {
      card_count(db);
      backup.inside();
      seen_at_end = card_count(db);
    });
  });
  backup.wait_until_started();
  answered(backup, [&] { database.write([](Connection& db) { add_card(db, "During backup"); }); });
  EXPECT_EQ(answered(backup, [&] { return database.read(card_count); }), cards_at_start + 1);
  backup.let_go();
  snapshot.join();
  EXPECT_EQ(seen_at_end, cards_at_start);
}

TEST_F(DatabaseUnits, AHoldWaitsForRunningUnitsAndKeepsNewOnesOutUntilItEnds) {
  HeldOpen read;
  std::thread reader([&] {
    database.read([&](Connection& db) {
      card_count(db);
      read.inside();
    });
  });
  read.wait_until_started();

  std::mutex order_mutex;
  std::vector<std::string> order;
  auto note = [&](std::string what) {
    std::lock_guard lock(order_mutex);
    order.push_back(std::move(what));
  };
  std::thread restore([&] {
    database.hold([&](Connection& db) {
      add_card(db, "Restored");
      note("restore");
    });
  });
  // The hold is asked for while it still waits for the running read.
  while (!database.holding()) std::this_thread::yield();
  std::thread later([&] {
    EXPECT_EQ(database.read(card_count), cards_at_start + 1);
    note("later read");
  });
  read.let_go();
  reader.join();
  restore.join();
  later.join();
  EXPECT_EQ(order, (std::vector<std::string>{"restore", "later read"}));
  EXPECT_FALSE(database.holding());
}

TEST_F(DatabaseUnits, NestedUnitsShareTheOuterUnitsConnection) {
  database.write([&](Connection& db) {
    add_card(db, "Uncommitted");
    EXPECT_EQ(database.read(card_count), cards_at_start + 1);
  });
  database.read(
      [&](Connection&) { database.write([](Connection& db) { add_card(db, "From a read"); }); });
  EXPECT_EQ(database.read(card_count), cards_at_start + 2);
  database.read([&](Connection&) { EXPECT_THROW(database.hold(card_count), std::logic_error); });
}

TEST_F(DatabaseUnits, TheLogGivesBackTheSpaceOfALargeWrite) {
  database.write([](Connection& db) {
    execute(db, "CREATE TABLE filler (bytes BLOB)");
    for (int i = 0; i < 8; ++i) execute(db, "INSERT INTO filler VALUES (zeroblob(1048576))");
  });
  // The checkpoint follows the write on the upkeep's thread; the log starts over, and is cut
  // back, at the first write after it.
  database.settle();
  for (int i = 0; i < 2; ++i) database.write([](Connection& db) { add_card(db, "After"); });
  EXPECT_LE(std::filesystem::file_size(dir.path() / "ploverbook.db-wal"),
            static_cast<std::uintmax_t>(Database::kWalSizeLimit));
}

// The rows a large write adds are found in the search index at once; the index's merging,
// deferred to the upkeep, is done once it has run, and the index still answers as its rows say.
TEST_F(DatabaseUnits, TheSearchIndexIsMergedAfterALargeAdd) {
  const AddedRow added{std::nullopt, "expense", "Other", std::nullopt,
                       "2025-01-01", false,     false,   -1};
  for (int round = 0; round < 5; ++round) {
    database.write([&](Connection& db) {
      add_transactions_in_bulk(db, std::vector<AddedRow>(8000, added), [&] {
        for (int i = 0; i < 8000; ++i)
          execute(db,
                  "INSERT INTO transactions (date, description, amount, type)"
                  " VALUES ('2025-01-01', ?, -1, 'expense')",
                  {"Ref " + std::to_string(100000 + round * 8000 + i)});
      });
    });
  }
  auto found = [](Connection& db, const std::string& text) {
    return select_value(
        db, "SELECT COUNT(*) FROM transaction_search WHERE transaction_search MATCH ?", {text});
  };
  const auto with_999 = [&](Connection& db) {
    return select_value(db, "SELECT COUNT(*) FROM transactions WHERE description LIKE '%999%'");
  };
  EXPECT_EQ(database.read([&](Connection& db) { return found(db, "999"); }),
            database.read(with_999));
  database.settle();
  database.write([](Connection& db) {
    EXPECT_FALSE(merge_search_index(db, 1 << 20));
    execute(db, "INSERT INTO transaction_search (transaction_search) VALUES ('integrity-check')");
    EXPECT_EQ(select_value(db, "SELECT v FROM transaction_search_config WHERE k = 'automerge'"),
              SqlValue(std::int64_t{4}));
    testing::expect_derived_in_step(db, "999");
  });
}

// A restore or a reset rewrites the whole file under a hold: the log is empty once it ends,
// with no later write needed to cut it back.
TEST_F(DatabaseUnits, AHoldLeavesTheLogEmpty) {
  database.hold([](Connection& db) {
    with_transaction(db, [&] {
      execute(db, "CREATE TABLE filler (bytes BLOB)");
      for (int i = 0; i < 8; ++i) execute(db, "INSERT INTO filler VALUES (zeroblob(1048576))");
    });
  });
  EXPECT_EQ(std::filesystem::file_size(dir.path() / "ploverbook.db-wal"), 0u);
  EXPECT_EQ(
      database.read([](Connection& db) { return select_value(db, "SELECT COUNT(*) FROM filler"); }),
      SqlValue{std::int64_t{8}});
}

TEST_F(DatabaseUnits, OnlyACommandDeclaredAWriteWritesThroughARead) {
  EXPECT_THROW(database.read([](Connection& db) { add_card(db, "Not declared"); }), std::exception);
  {
    CallAccessScope declared(Access::write);
    database.read([](Connection& db) { add_card(db, "Declared"); });
  }
  EXPECT_EQ(database.read(card_count), cards_at_start + 1);
}

}  // namespace
}  // namespace quor
