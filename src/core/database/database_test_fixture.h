#pragma once

#include "core/database/bootstrap.h"
#include "core/sqlite/query.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace quor::testing {

// The text fn() fails with, or "no refusal".
inline std::string refusal_of(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no refusal";
}

// A new database with the whole schema; "Main Account" is card 1.
class DatabaseTest : public ::testing::Test {
 protected:
  TempDir dir;
  Connection db{dir.path() / "ploverbook.db"};

  void SetUp() override { bootstrap_schema(db); }

  std::int64_t card(const std::string& name, double starting_balance = 0) {
    return execute(db, "INSERT INTO accounts (name, starting_balance) VALUES (?, ?)",
                   {name, starting_balance})
        .last_insert_id;
  }

  // Makes every UPDATE or INSERT on `table` whose row matches `when` fail, to show that an
  // operation of several statements leaves nothing behind when a later one fails.
  void fail_writes(const std::string& table, const std::string& event, const std::string& when) {
    execute(db, "CREATE TRIGGER refuse_" + table + " BEFORE " + event + " ON " + table + " WHEN " +
                    when + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
  }
};

}  // namespace quor::testing
