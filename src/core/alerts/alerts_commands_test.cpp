/*
 * Runs the alert commands by name against a test database and checks the JSON they return. Each
 * test inserts rows with plain SQL, pins today's date through QUOR_TODAY and then calls
 * refresh_alerts, so the whole path from tables to texts is covered. The date must be set before
 * the call, because the command works out today's month when it is run.
 */
#include "core/alerts/alerts_commands.h"

#include "core/store/commands_test_fixture.h"
#include "core/testing/scoped_env.h"

namespace quor {
namespace {

class AlertsCommands : public testing::SetCommandsTest<alerts_commands> {
 protected:
  // A fixed time zone keeps the local date independent of the machine running the tests.
  testing::ScopedEnv zone{"TZ", "Africa/Johannesburg"};

  // Takes a positive amount and stores it negated, the sign expenses have in the table; every row
  // goes to account 1.
  void expense(const std::string& date, double amount, const std::string& category,
               bool fee = false) {
    sql("INSERT INTO transactions (date, description, amount, type, category, account_id, is_fee)"
        " VALUES (?, 'Spend', ?, 'expense', ?, 1, ?)",
        {date, -amount, category, fee ? 1 : 0});
  }
  std::vector<std::string> keys() {
    std::vector<std::string> list;
    for (const Json& alert : call("refresh_alerts")) list.push_back(alert["key"]);
    return list;
  }
};

// Groceries is inserted last of four, so its budget id is 4, which the expected keys contain. The
// other three budgets have no spending and stay silent.
TEST_F(AlertsCommands, ADismissedBudgetAlertComesBackNextMonth) {
  for (const char* category : {"Fuel", "Rent", "Pets", "Groceries"})
    sql("INSERT INTO budgets (category, monthly_limit) VALUES (?, 100)", {category});
  expense("2026-05-18", 150, "Groceries");
  {
    // The inner block ends May's date before June's is set.
    testing::ScopedEnv today("QUOR_TODAY", "2026-05-20");
    EXPECT_EQ(call("refresh_alerts"),
              Json::parse(R"([{"key": "budget-over-4-2026-05", "severity": "warning",
                "title": "Over budget: Groceries",
                "detail": "You've spent past your Groceries limit this month - over by a real amount, not just close to it.",
                "href": "/budgets"}])"));
    EXPECT_EQ(call("dismiss_alert", {{"key", "budget-over-4-2026-05"}}), nullptr);
    EXPECT_EQ(keys(), std::vector<std::string>{});
  }
  expense("2026-06-08", 150, "Groceries");
  testing::ScopedEnv today("QUOR_TODAY", "2026-06-10");
  EXPECT_EQ(keys(), std::vector<std::string>{"budget-over-4-2026-06"});
}

// The month is loaded from its first to its last day: the fee of 31 May counts, those of the
// days around it do not.
TEST_F(AlertsCommands, OnlyTodaysMonthIsLoaded) {
  expense("2026-04-30", 3, "Bank", true);
  expense("2026-05-31", 12.5, "Bank", true);
  expense("2026-06-01", 7, "Bank", true);
  testing::ScopedEnv today("QUOR_TODAY", "2026-05-31");
  Json alerts = call("refresh_alerts");
  ASSERT_EQ(alerts.size(), 1u);
  // The amount proves the month's bounds: counting April's fee too would give 15,50, and June's
  // 19,50.
  EXPECT_EQ(alerts[0]["title"], "You've paid 12,50 in bank fees this month");
}

// A missing table must surface as an error, not as a shorter list that looks complete.
TEST_F(AlertsCommands, AFailedReadIsRefused) {
  sql("DROP TABLE savings_goals");
  EXPECT_THROW(call("refresh_alerts"), std::exception);
  EXPECT_EQ(set.find("refresh_alerts")->access, Access::read);
  EXPECT_EQ(set.find("dismiss_alert")->access, Access::write);
}

}  // namespace
}  // namespace quor
