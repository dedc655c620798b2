/*
 * Turns transaction rows and active recurring items into a day-by-day balance from today to day
 * 90. build_forecast first learns average income and expenses per weekday, passing over rows that
 * ActiveItems recognises as posted occurrences, and groups the items by due date. It then walks
 * the days in order, mixing the two sources and carrying a running balance from one point to the
 * next. The range totals are summed from the finished points, and nothing is kept between calls.
 */
#include "core/dashboard/cash_flow_forecast.h"

#include "core/dashboard/subscription_detector.h"
#include "core/money/cents.h"
#include "core/platform/unicode_text.h"

#include <cmath>
#include <map>

namespace quor {
namespace {

std::string description_key(std::string_view description) {
  return lower_case(trim_blanks(description));
}

// The active items, with their descriptions as compared.
class ActiveItems {
 public:
  // Keeps pointers into `recurring`, so that vector must outlive this object and stay unchanged
  // meanwhile.
  explicit ActiveItems(const std::vector<RecurringTransaction>& recurring) {
    for (const RecurringTransaction& item : recurring)
      if (item.active) items_.push_back({&item, description_key(item.description)});
  }

  // Whether `row` is a posted occurrence of one of them.
  bool posted(const ForecastRow& row) const {
    std::optional<std::string> key;
    for (const auto& [item, item_key] : items_) {
      // Amounts compare without their sign, since an expense item of 10000 matches a posted row of
      // -10000; the type still tells income from expense.
      if (item->account_id != row.account_id || item->type != row.type ||
          !within_a_cent(std::fabs(item->amount), std::fabs(row.amount)))
        continue;
      if (!key) key = description_key(row.description);
      if (*key == item_key) return true;
    }
    return false;
  }

 private:
  std::vector<std::pair<const RecurringTransaction*, std::string>> items_;
};

// What one weekday (Sunday 0) brings on average.
struct WeekdayRates {
  std::array<double, 7> income{};
  std::array<double, 7> expenses{};
};

WeekdayRates weekday_rates(const std::vector<ForecastRow>& rows, const ActiveItems& items,
                           const std::string& window_start, const CivilDate& today) {
  WeekdayRates sums;
  for (const ForecastRow& row : rows) {
    // Dates compare as text, which works because YYYY-MM-DD sorts by day.
    if (row.transfer_leg || row.date < window_start || items.posted(row)) continue;
    const std::optional<CivilDate> date = parse_civil_date(row.date);
    if (!date) continue;
    const int w = weekday(*date);
    if (row.amount > 0)
      sums.income[w] += row.amount;
    else
      sums.expenses[w] += std::fabs(row.amount);
  }
  std::array<int, 7> days{};
  // Both ends count, so 181 days: six weekdays occur 26 times and one 25, and the division below
  // never meets a zero. With today a Monday, Tuesday is the one with 25.
  for (int back = 0; back <= kForecastHistoryDays; ++back) ++days[weekday(add_days(today, -back))];
  for (int w = 0; w < 7; ++w) {
    sums.income[w] /= days[w];
    sums.expenses[w] /= days[w];
  }
  return sums;
}

// What the active items due on one day bring: income, and the other types as expenses.
struct DueItems {
  double income = 0;
  double expenses = 0;  // positive

  double net() const { return income - expenses; }
};

std::map<std::string, DueItems> items_by_due_date(
    const std::vector<RecurringTransaction>& recurring) {
  std::map<std::string, DueItems> due;
  for (const RecurringTransaction& item : recurring) {
    if (!item.active) continue;
    // Items sharing a date add up in one entry. The key is text and must be spelled as
    // format_civil_date writes it, or the day loop never finds it.
    DueItems& day = due[item.next_due_date];
    if (item.type == "income")
      day.income += item.amount;
    else
      day.expenses += std::fabs(item.amount);
  }
  return due;
}

// Unlike in the weekday rates, posted occurrences of active items count here.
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
  total.income = round_cents(total.income);
  total.expenses = round_cents(total.expenses);
  total.net = round_cents(total.income - total.expenses);
  total.balance_change = round_cents(forecast.points[last_day].balance - forecast.starting_value);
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
  const WeekdayRates rates = weekday_rates(rows, ActiveItems(recurring), window_start, today);
  const std::map<std::string, DueItems> due = items_by_due_date(recurring);
  Forecast forecast;
  forecast.starting_value = round_cents(starting_value(rows, window_start));
  double running = forecast.starting_value;
  for (int day = 0; day <= kForecastDays; ++day) {
    const CivilDate date = add_days(today, day);
    const std::string text = format_civil_date(date);
    const int w = weekday(date);
    auto found = due.find(text);
    const DueItems items = found == due.end() ? DueItems{} : found->second;
    // The sign of the net decides which rate gives way. With rates 1 and 2, a salary of 30000 and
    // a rent of 10000 give income 30000 and expenses 10002; at a net of 0 both rates stay.
    const double net = round_cents(items.net());
    const double income = round_cents((net > 0 ? 0 : rates.income[w]) + items.income);
    const double expenses = round_cents((net < 0 ? 0 : rates.expenses[w]) + items.expenses);
    running = round_cents(running + income - expenses);
    forecast.points.push_back({text, running, income, expenses, net});
  }
  // Comes after the loop because each total reads the points up to its last day.
  forecast.totals = {total_up_to(forecast, 30), total_up_to(forecast, 60),
                     total_up_to(forecast, kForecastDays)};
  return forecast;
}

}  // namespace quor
