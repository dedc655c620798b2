#include "core/dashboard/cash_flow_forecast.h"

#include "core/money/cents.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

RecurringTransaction due(const char* date, double amount, const char* type = "expense") {
  RecurringTransaction item;
  item.description = "Item";
  item.amount = amount;
  item.type = type;
  item.next_due_date = date;
  return item;
}

const CivilDate kToday{2025, 6, 2};

// Items due on days 10, 30, 31, 60, 61 and 90 show which totals take which days.
TEST(CashFlowForecast, TotalsCoverDays0To30_60And90) {
  const Forecast forecast =
      build_forecast({},
                     {due("2025-06-12", 500), due("2025-07-02", 1), due("2025-07-03", 2),
                      due("2025-08-01", 4), due("2025-08-02", 8), due("2025-08-31", 16, "income")},
                     kToday);
  ASSERT_EQ(forecast.points.size(), 91u);
  EXPECT_EQ(forecast.points[9].balance, 0);
  EXPECT_EQ(forecast.points[10].balance, -500);
  EXPECT_EQ(forecast.points[10].expenses, 500);
  struct Expected {
    double income, expenses, balance_change;
  };
  const Expected expected[] = {{0, 501, -501}, {0, 507, -507}, {16, 515, -499}};
  for (int range = 0; range < 3; ++range) {
    EXPECT_EQ(forecast.totals[range].income, expected[range].income) << range;
    EXPECT_EQ(forecast.totals[range].expenses, expected[range].expenses) << range;
    EXPECT_EQ(forecast.totals[range].balance_change, expected[range].balance_change) << range;
  }
}

// Items due on one day show whole: the income in In and the expenses in Out, the day's net
// unchanged. The day (a Thursday) also has weekday rates: income 26 and expenses 52 over the
// 26 Thursdays of the window give 1 and 2 a day, and the side the items' net falls on takes
// the net in place of its rate.
TEST(CashFlowForecast, ItemsDueOnOneDayShowAsIncomeAndExpenses) {
  ForecastRow paid{"2025-05-22", 26, false, 5, "income", "Refund"};
  ForecastRow spent{"2025-05-29", -52, false, 5, "expense", "Shop"};
  struct Case {
    double salary, rent;
    double income, expenses, net;
  };
  const Case cases[] = {
      {30000, 10000, 30000, 10002, 20000},
      {5000, 10000, 5001, 10000, -5000},
      {1000, 1000, 1001, 1002, 0},
      {0, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    std::vector<RecurringTransaction> items;
    if (c.salary > 0) items.push_back(due("2025-06-12", c.salary, "income"));
    if (c.rent > 0) items.push_back(due("2025-06-12", c.rent));
    const ForecastPoint day = build_forecast({paid, spent}, items, kToday).points[10];
    EXPECT_EQ(day.income, c.income) << c.salary;
    EXPECT_EQ(day.expenses, c.expenses) << c.salary;
    EXPECT_EQ(day.recurring_expenses, c.net) << c.salary;
  }
  // Without other rows, the 30 days' In and Out are the two items.
  const Forecast forecast =
      build_forecast({}, {due("2025-06-12", 30000, "income"), due("2025-06-12", 10000)}, kToday);
  EXPECT_EQ(forecast.totals[0].income, 30000);
  EXPECT_EQ(forecast.totals[0].expenses, 10000);
  EXPECT_EQ(forecast.totals[0].net, 20000);
}

// Cents are rounded halves away from zero, as every sum: -12.5 cents gives -0.13.
TEST(CashFlowForecast, HalfCentsRoundAwayFromZero) {
  const Forecast forecast = build_forecast({}, {due("2025-06-02", 0.125)}, kToday);
  EXPECT_EQ(forecast.points[0].expenses, 0.13);
  EXPECT_EQ(forecast.points[0].recurring_expenses, -0.13);
  EXPECT_EQ(forecast.points[0].balance, -0.13);
}

// A day's rates of a third of a cent gather over the range: the net of the rounded days and
// how far the balance moved must be the same figure (they once read 900.76 and 900.77).
TEST(CashFlowForecast, NetAndBalanceChangeAreOneFigure) {
  std::vector<ForecastRow> rows;
  for (const char* date : {"2025-05-26", "2025-05-27", "2025-05-28", "2025-05-29", "2025-05-30",
                           "2025-05-31", "2025-06-01"}) {
    for (double amount : {1000.0 / 3, -200.0 / 3}) {
      ForecastRow row;
      row.date = date;
      row.amount = amount;
      rows.push_back(row);
    }
  }
  const Forecast forecast = build_forecast(rows, {}, kToday);
  for (const ForecastTotal& total : forecast.totals) {
    EXPECT_EQ(total.net, total.balance_change);
    EXPECT_EQ(total.net, round_cents(total.income - total.expenses));
  }
  double running = forecast.starting_value;
  for (const ForecastPoint& point : forecast.points) {
    running = round_cents(running + point.income - point.expenses);
    EXPECT_EQ(point.balance, running) << point.date;
  }
}

}  // namespace
}  // namespace quor
