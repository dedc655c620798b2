/*
 * Runs compute_report through the command set against a database in a temporary directory, with
 * the current day pinned by an environment variable. One test compares a whole answer with literal
 * JSON, so a renamed, missing or added key fails it; the other checks that a refusal reaches the
 * caller with its message.
 */
#include "core/reports/reports_commands.h"

#include "core/sqlite/query.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

class ReportsCommands : public ::testing::Test {
 protected:
  // The order of these members matters: the store's path comes from `dir` and the set is built on
  // the store. Destruction runs in reverse, so the directory outlives both.
  testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  CommandSet set = reports_commands(store);
  testing::ScopedEnv today{"QUOR_TODAY", "2026-03-31"};

  Json call(Json args) {
    // std::get throws if the command answers with something other than Json, which fails the test.
    return std::get<Json>(
        set.find("compute_report")
            ->run(Invocation{Args("plugin:reports|compute_report", args), {}, {}}));
  }
};

// Today comes from the core's clock; the answer carries every figure under the page's names.
TEST_F(ReportsCommands, AnswersTheReportOfTodaysPeriod) {
  // The February row lies before the period, so it shows only in the start point, the running
  // balance (-50 - 45.5 = -95.5) and last month's column. The change of -9 is a percentage: -4.5 /
  // 50.
  store.database().write([](Connection& db) {
    execute(db,
            "INSERT INTO transactions (date, description, amount, type, category, account_id)"
            " VALUES ('2026-03-31', 'Lunch', -45.5, 'expense', 'Dining', 1),"
            " ('2026-02-10', 'Lunch', -50, 'expense', 'Dining', 1)");
  });
  EXPECT_EQ(call({{"period", "today"}}), Json::parse(R"({
    "start": "2026-03-31", "end": "2026-03-31", "dayBuckets": true,
    "buckets": [{"key": "2026-03-31", "endKey": "2026-03-31"}],
    "startPoint": {"date": "2026-03-30", "netWorth": -50, "accounts": [-50]},
    "netWorth": [-95.5], "income": [0], "expenses": [45.5],
    "categories": [{"category": "Dining", "amount": 45.5}],
    "monthVsMonth": {"thisMonth": "2026-03", "lastMonth": "2026-02",
      "rows": [{"category": "Dining", "last": 50, "this": 45.5, "change": -9}]},
    "accounts": [{"id": 1, "name": "Main Account", "color": "#3ddcff", "balances": [-95.5]}],
    "hasTransactions": true})"));
  // Without arguments the period defaults to "6mo", hence six month buckets.
  EXPECT_EQ(call(Json::object())["buckets"].size(), 6u);
}

TEST_F(ReportsCommands, RefusesACustomDateThatDoesNotExist) {
  try {
    call({{"period", "custom"}, {"customStart", "2026-02-29"}});
    FAIL() << "no refusal";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "The custom start must be a date written YYYY-MM-DD, not \"2026-02-29\"");
  }
}

}  // namespace
}  // namespace quor
