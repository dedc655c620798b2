#include "core/dashboard/cash_flow_commands.h"

#include "core/dashboard/dashboard_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

using CashFlowCommands = testing::DashboardCommandsTest<add_cash_flow_commands>;

// Today is Monday 2 June 2025. Among the 181 days from 4 December 2024 to today there are 26
// Mondays and 25 Tuesdays.
TEST_F(CashFlowCommands, WeekdayRatesAndDueItems) {
  row("2025-05-26", "Salary", 3000, "income");
  row("2025-05-26", "Lunch", -100, "expense");
  row("2025-05-26", "Fuel", -100, "expense");
  // Next week is inside the window; 200 days back and transfer legs are not.
  row("2025-06-10", "Haircut", -50, "expense");
  row("2024-11-14", "Old", -999, "expense");
  row("2025-05-27", "To savings", -400, "transfer", "pair");
  row("2025-05-27", "To savings", 400, "transfer", "pair");
  // Due yesterday: adds nothing. Weekly: counts on its next due date only. Paused: never.
  item("Salary", 3000, "income", "monthly", "2025-06-01");
  item("Gym", 20, "expense", "weekly", "2025-06-05");
  item("Insurance", 500, "expense", "monthly", "2025-06-09");
  item("Bonus", 1000, "income", "yearly", "2025-06-16");
  item("Paused", 75, "expense", "monthly", "2025-06-04", false);

  const Json forecast = call("build_forecast", {{"today", "2025-06-02"}});
  EXPECT_EQ(forecast["startingValue"], 2750);
  const Json& points = forecast["points"];
  ASSERT_EQ(points.size(), 91u);
  EXPECT_EQ(points[90]["date"], "2025-08-31");
  struct Expected {
    int day;
    const char* date;
    double income;
    double expenses;
    double recurring;
  };
  const Expected expected[] = {
      {0, "2025-06-02", 115.38, 7.69, 0},    // 3 000 ÷ 26 and 200 ÷ 26
      {1, "2025-06-03", 0, 2, 0},            // 50 ÷ 25
      {2, "2025-06-04", 0, 0, 0},            // the paused item
      {3, "2025-06-05", 0, 20, -20},         // the weekly item
      {7, "2025-06-09", 115.38, 500, -500},  // the due expense replaces the Monday rate
      {10, "2025-06-12", 0, 0, 0},           // no second week of the weekly item
      {14, "2025-06-16", 1000, 7.69, 1000},  // the due income replaces the Monday rate
  };
  for (const Expected& e : expected) {
    const Json& point = points[e.day];
    EXPECT_EQ(point["date"], e.date);
    EXPECT_EQ(point["income"], e.income) << e.date;
    EXPECT_EQ(point["expenses"], e.expenses) << e.date;
    EXPECT_EQ(point["recurringExpenses"], e.recurring) << e.date;
  }
  EXPECT_EQ(points[0]["balance"], 2857.69);
  EXPECT_EQ(points[1]["balance"], 2855.69);
  // Days 0 to 30: five Mondays (one with the insurance, one with the bonus), five Tuesdays,
  // the gym.
  EXPECT_EQ(
      forecast["totals"]["days30"],
      Json(
          {{"income", 1461.52}, {"expenses", 560.76}, {"net", 900.76}, {"balanceChange", 900.76}}));
  EXPECT_EQ(points[30]["balance"], 3650.76);
}

// Six months of a salary and a rent that are both active recurring items on card 1, posted each
// month; besides them a market stall's Saturday income, and two rows that are no occurrence:
// a cent more than the salary, and the rent's description as income. The posted salary and rent
// enter on their due dates alone, never again through the weekday rates.
TEST_F(CashFlowCommands, PostedOccurrencesOfActiveItemsStayOutOfTheRates) {
  for (const char* month : {"2024-12", "2025-01", "2025-02", "2025-03", "2025-04", "2025-05"}) {
    row(std::string(month) + "-25", " salary ", 30000, "income");
    row(std::string(month) + "-01", "Rent", -10000, "expense");
  }
  row("2025-05-31", "Stall", 260, "income");        // a Saturday
  row("2025-05-20", "Salary", 30000.01, "income");  // a Tuesday
  row("2025-05-21", "Rent", 10000, "income");       // a Wednesday
  item("Salary", 30000, "income", "monthly", "2025-06-25", true, 1);
  item("RENT", 10000, "expense", "monthly", "2025-07-01", true, 1);

  const Json forecast = call("build_forecast", {{"today", "2025-06-02"}});
  // Days 0 to 30: the salary on 25 June (a Wednesday, whose rate it replaces); four Saturdays
  // at 260 / 26; five Tuesdays at 30 000.01 / 25; four other Wednesdays at 10 000 / 26.
  EXPECT_EQ(forecast["totals"]["days30"]["income"], 30000 + 4 * 10 + 5 * 1200 + 4 * 384.62);
  // The rent on 1 July, and no expense rate at all.
  EXPECT_EQ(forecast["totals"]["days30"]["expenses"], 10000);
}

}  // namespace
}  // namespace quor
