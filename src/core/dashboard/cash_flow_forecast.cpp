#include "core/dashboard/cash_flow_forecast.h"

#include <cmath>
#include <map>

namespace quor {
namespace {

// Halves up, as the page's Math.round, also below zero.
double round_to_cents(double value) {
  return std::floor(value * 100 + 0.5) / 100;
}

// What one weekday (Sunday 0) brings on average.
struct WeekdayRates {
  std::array<double, 7> income{};
  std::array<double, 7> expenses{};
};

WeekdayRates weekday_rates(const std::vector<ForecastRow>& rows, const std::string& window_start,
                           const CivilDate& today) {
  WeekdayRates sums;
  for (const ForecastRow& row : rows) {
    if (row.transfer_leg || row.date < window_start) continue;
    const std::optional<CivilDate> date = parse_civil_date(row.date);
    if (!date) continue;
    const int w = weekday(*date);
    if (row.amount > 0)
      sums.income[w] += row.amount;
    else
      sums.expenses[w] += std::fabs(row.amount);
  }
  std::array<int, 7> days{};
  for (int back = 0; back <= kForecastHistoryDays; ++back) ++days[weekday(add_days(today, -back))];
  for (int w = 0; w < 7; ++w) {
    sums.income[w] /= days[w];
    sums.expenses[w] /= days[w];
  }
  return sums;
}

// Net of the active items due on each day: income positive, any other type negative.
std::map<std::string, double> recurring_by_due_date(
    const std::vector<RecurringTransaction>& recurring) {
  std::map<std::string, double> due;
  for (const RecurringTransaction& item : recurring) {
    if (!item.active) continue;
    due[item.next_due_date] += item.type == "income" ? item.amount : -std::fabs(item.amount);
  }
  return due;
}

double starting_value(const std::vector<ForecastRow>& rows, const std::string& window_start) {
  double sum = 0;
  for (const ForecastRow& row : rows)
    if (!row.transfer_leg && row.date >= window_start) sum += row.amount;
  return sum;
}

ForecastTotal total_up_to(const Forecast& forecast, int last_day) {
  ForecastTotal total;
  for (int day = 0; day <= last_day; ++day) {
    total.income += forecast.points[day].income;
    total.expenses += forecast.points[day].expenses;
  }
  // Sums of cents, without the binary fractions they gather.
  total.income = round_to_cents(total.income);
  total.expenses = round_to_cents(total.expenses);
  total.net = round_to_cents(total.income - total.expenses);
  total.balance_change =
      round_to_cents(forecast.points[last_day].balance - forecast.starting_value);
  return total;
}

}  // namespace

CivilDate forecast_window_start(const CivilDate& today) {
  return add_days(today, -kForecastHistoryDays);
}

Forecast build_forecast(const std::vector<ForecastRow>& rows,
                        const std::vector<RecurringTransaction>& recurring,
                        const CivilDate& today) {
  const std::string window_start = format_civil_date(forecast_window_start(today));
  const WeekdayRates rates = weekday_rates(rows, window_start, today);
  const std::map<std::string, double> due = recurring_by_due_date(recurring);
  Forecast forecast;
  double running = starting_value(rows, window_start);
  forecast.starting_value = round_to_cents(running);
  for (int day = 0; day <= kForecastDays; ++day) {
    const CivilDate date = add_days(today, day);
    const std::string text = format_civil_date(date);
    const int w = weekday(date);
    auto found = due.find(text);
    const double net = found == due.end() ? 0 : found->second;
    const double income = net > 0 ? net : rates.income[w];
    const double expenses = net < 0 ? -net : rates.expenses[w];
    running += income - expenses;
    forecast.points.push_back({text, round_to_cents(running), round_to_cents(income),
                               round_to_cents(expenses), round_to_cents(net)});
  }
  forecast.totals = {total_up_to(forecast, 30), total_up_to(forecast, 60),
                     total_up_to(forecast, kForecastDays)};
  return forecast;
}

}  // namespace quor
