/*
 * Calls the transaction entry commands by name with JSON arguments, as the page would, against a
 * new database in a temporary directory. The single test follows one expense through its checks,
 * its save, an edit of the same row and the budget warnings. Its steps build on each other through
 * the shared store: the 80 saved early on is the spending that the later warnings measure, so the
 * order of the calls matters.
 */
#include "core/entry/transaction_entry_commands.h"

#include "core/money/money_format.h"
#include "core/rates/rates_client.h"
#include "core/sqlite/json_values.h"
#include "core/testing/scoped_env.h"
#include "core/testing/temp_dir.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

// The page's view of the commands: lowerCamel fields as typed in, records and texts out.
class TransactionEntryCommandsTest : public ::testing::Test {
 protected:
  // The members declared further down are already constructed when this body runs, so the commands
  // can keep references to the store and the rates client.
  TransactionEntryCommandsTest() { add_transaction_entry_commands(set, store, rates); }

  // The command is looked up by its bare name, while the arguments carry the name with its set in
  // front.
  Json call(const std::string& name, Json args) {
    Invocation invocation{Args("plugin:finance|" + name, std::move(args)), {}, {}};
    return std::get<Json>(set.find(name)->run(invocation));
  }

  // The directory is declared first because the store's path is read from it, and it is destroyed
  // last, after the database file's users are gone.
  quor::testing::TempDir dir;
  DataStore store{[this] { return dir.path() / "ploverbook.db"; }};
  // No entry here names a currency, so the test needs no answer from this service.
  RatesClient rates{store, RatesService("http://127.0.0.1:9")};
  CommandSet set{"finance"};
};

TEST_F(TransactionEntryCommandsTest, ChecksSavesAndWarnsWithTheDialogsFields) {
  Json entry = {{"type", "expense"},     {"description", "Lunch"}, {"date", "2026-03-15"},
                {"amount", "80"},        {"category", "Food"},     {"accountId", 1},
                {"quantity", ""},        {"lineNote", "  "},       {"repeat", true},
                {"frequency", "weekly"}, {"endDate", nullptr},     {"store", ""}};
  // Variants are made on copies, so that the valid entry can still be saved below.
  Json blank = entry;
  blank["description"] = " ";
  EXPECT_EQ(call("check_transaction_entry", blank), "Please enter a description.");
  // The points field's text: empty is none, a minus typed makes it no number.
  Json points = entry;
  points["pointsUsed"] = "";
  EXPECT_TRUE(call("check_transaction_entry", points).is_null());
  points["pointsUsed"] = "-5";
  EXPECT_EQ(call("check_transaction_entry", points),
            "Points to use must be a non-negative number.");
  EXPECT_TRUE(call("check_transaction_entry", entry).is_null());
  EXPECT_TRUE(call("entry_rate", entry).is_null());

  Json saved = call("save_transaction_entry", entry);
  EXPECT_TRUE(saved["recurringId"].is_number());
  // Read before the edit below, so the comparison further down sees the row as the first save left
  // it.
  Json row = store.database().read([&](Connection& db) {
    return select_records(db, "SELECT amount, store, quantity, line_note FROM transactions").at(0);
  });
  // An edit names the row with the version its form showed.
  Json edit = entry;
  edit["id"] = saved["id"];
  // An id without a version is refused, since the save could not tell whether the row had changed
  // since it was shown.
  EXPECT_THROW(call("save_transaction_entry", edit), CommandError);
  edit["version"] = 1;
  EXPECT_EQ(call("save_transaction_entry", edit)["id"], saved["id"]);
  // The expense is stored as a negative amount, and the empty or blank texts became nulls.
  EXPECT_EQ(
      row,
      (Json{{"amount", -80.0}, {"store", nullptr}, {"quantity", nullptr}, {"line_note", nullptr}}));

  // This budget names no account, so it covers every card. The 80 already saved is 80% of its
  // limit of 100, which leaves 20.
  store.database().write([](Connection& db) {
    execute_json(db, "INSERT INTO budgets (category, monthly_limit) VALUES ('Food', 100)",
                 Json::array());
  });
  // Pins the current day, so that March 2026 is the month being counted whenever the test runs.
  quor::testing::ScopedEnv today("QUOR_TODAY", "2026-03-20");
  EXPECT_EQ(call("warn_budget_after_expense",
                 {{"date", "2026-03-15"}, {"accountId", 1}, {"category", "Food"}}),
            "Food at 80% of budget \u2014 " + format_money(20, "ZAR") + " left");
  // The expense is dated in February, outside the counted month.
  EXPECT_TRUE(call("warn_budget_after_expense",
                   {{"date", "2026-02-15"}, {"accountId", 1}, {"category", "Food"}})
                  .is_null());
  // The page is showing account 2 while the expense belongs to account 1, so there is nothing to
  // warn about.
  EXPECT_TRUE(call("warn_budget_after_expense", {{"date", "2026-03-15"},
                                                 {"accountId", 1},
                                                 {"category", "Food"},
                                                 {"selectedAccountId", 2}})
                  .is_null());
  EXPECT_TRUE(
      call(
          "warn_budget_after_expense",
          {{"date", "2026-03-15"}, {"accountId", 1}, {"category", "Food"}, {"segment", "business"}})
          .is_null());
}

}  // namespace
}  // namespace quor::finance
