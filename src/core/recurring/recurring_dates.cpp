/*
 * Works out when a recurring item or a debit order falls next, using calendar arithmetic alone,
 * with no clock or database.
 */
#include "core/recurring/recurring_dates.h"

#include <algorithm>

namespace quor {

CivilDate advance_due_date(const CivilDate& date, std::string_view frequency) {
  if (frequency == "weekly") return add_days(date, 7);
  CivilDate next{date.year, date.month, 1};
  if (frequency == "monthly") {
    next.month = date.month == 12 ? 1 : date.month + 1;
    next.year = date.month == 12 ? date.year + 1 : date.year;
  } else {
    next.year = date.year + 1;
  }
  // The length is that of the target month, so year and month must be set first: 31 January 2025
  // gives min(31, 28), and 29 February 2024 plus a year gives 28.
  next.day = std::min(date.day, days_in_month(next.year, next.month));
  return next;
}

std::string advance_due_date(std::string_view date, std::string_view frequency,
                             std::string_view what) {
  return format_civil_date(advance_due_date(require_civil_date(date, what), frequency));
}

CivilDate next_debit_date(std::int64_t day_of_month, const CivilDate& from) {
  const std::int64_t this_month =
      std::min<std::int64_t>(day_of_month, days_in_month(from.year, from.month));
  if (this_month >= from.day) return CivilDate{from.year, from.month, static_cast<int>(this_month)};
  CivilDate next{from.month == 12 ? from.year + 1 : from.year,
                 from.month == 12 ? 1 : from.month + 1, 1};
  // A day below 1 is always before from.day and so ends up here; the lower bound turns it into the
  // 1st.
  next.day = static_cast<int>(
      std::clamp<std::int64_t>(day_of_month, 1, days_in_month(next.year, next.month)));
  return next;
}

}  // namespace quor
