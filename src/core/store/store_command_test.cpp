/*
 * Runs a failing write command against a real database file and checks that its earlier insert is
 * rolled back.
 */
#include "core/store/store_command.h"

#include "core/sqlite/database_error.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(StoreWrites, AWriteCommandThatThrowsLeavesNothing) {
  testing::TempDir dir;
  // Declared after `dir`, so the store is destroyed first.
  DataStore store([&] { return dir.path() / "ploverbook.db"; });
  store.database().write([](Connection& db) { execute(db, "CREATE TABLE t (v INTEGER)"); });
  Command command = store_command(store, "two_rows", Access::write, [](const Args&) -> StoreWork {
    return [](Connection& db) -> Json {
      execute(db, "INSERT INTO t VALUES (1)");
      // This table is never created, so the statement fails after the first insert has succeeded;
      // without the rollback the count below would be 1.
      execute(db, "INSERT INTO missing VALUES (2)");
      return nullptr;
    };
  });
  EXPECT_EQ(command.access, Access::write);
  EXPECT_THROW(command.run(Invocation{Args("plugin:test|two_rows", Json::object()), {}, {}}),
               DatabaseError);
  EXPECT_EQ(std::get<std::int64_t>(store.database().read(
                [](Connection& db) { return select_value(db, "SELECT COUNT(*) FROM t"); })),
            0);
}

}  // namespace
}  // namespace quor
