#pragma once

#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the forecast reads of a transaction.
struct ForecastRow {
  std::string date;
  double amount = 0;
  bool transfer_leg = false;
  // What tells an occurrence of a recurring item.
  std::optional<std::int64_t> account_id;
  std::string type;
  std::string description;
};

// One day of the forecast; money rounded to cents (round_cents).
struct ForecastPoint {
  std::string date;
  double balance = 0;  // the running value after this day
  double income = 0;
  double expenses = 0;            // positive
  double recurring_expenses = 0;  // net of the items due that day, income positive
};

// A range's sums of the points' income and expenses, their difference, and how far the
// range's last balance lies from the starting value.
struct ForecastTotal {
  double income = 0;
  double expenses = 0;
  double net = 0;
  double balance_change = 0;
};

struct Forecast {
  double starting_value = 0;          // rounded to cents, like the points
  std::vector<ForecastPoint> points;  // today (day 0) to day 90
  // Over days 0 to 30, 0 to 60 and 0 to 90.
  std::array<ForecastTotal, 3> totals{};
};

// Days looked back, and days projected after today.
inline constexpr int kForecastHistoryDays = 180;
inline constexpr int kForecastDays = 90;

// The first day of the rows the forecast learns from.
CivilDate forecast_window_start(const CivilDate& today);

// Projects the next 90 days from the rows dated on or after the window start (later rows too),
// transfer legs left out, and from the active recurring items' next due dates.
//  - The starting value is the net of those rows, and the running value starts there.
//  - Per weekday, the rows' income and expenses are spread over the number of such weekdays
//    among the 181 days up to today: a day's rate is what such a day brought on average. The
//    posted occurrences of the active items (same card and type, the description equal but for
//    case and blanks at either end, the amount less than a cent apart) are left out, since the
//    items enter on their due dates: counted in the rates as well, they would count twice.
//  - A day with items due takes their net in place of the weekday's expense rate when it is
//    below 0, or of its income rate when above 0, and shows the items whole: its income holds
//    the items' income and its expenses their expenses, so a salary and a rent due on one day
//    read as both, not as their difference. An item counts on its next due date only.
//  - The running value moves by each day's income and expenses as rounded, so a range's net
//    and how far its balance moved are one figure.
Forecast build_forecast(const std::vector<ForecastRow>& rows,
                        const std::vector<RecurringTransaction>& recurring, const CivilDate& today);

}  // namespace quor
