/*
 * Derives an order's wording and next date from its row and the `today` passed in, reading neither
 * clock nor database. The status tests run in a fixed order: a pause hides everything else, and a
 * debit this month hides the due date.
 */
#include "core/recurring/debit_order_status.h"

#include "core/recurring/recurring_dates.h"

namespace quor {

std::string format_ordinal(std::int64_t number) {
  const std::int64_t last_two = number % 100;
  const char* suffix = "th";
  // 111 leaves 11 and keeps "th"; 121 leaves 21, so its last digit 1 gives "st".
  if (last_two < 11 || last_two > 13) {
    switch (number % 10) {
      case 1:
        suffix = "st";
        break;
      case 2:
        suffix = "nd";
        break;
      case 3:
        suffix = "rd";
        break;
      default:
        break;
    }
  }
  return std::to_string(number) + suffix;
}

CivilDate effective_next_debit(const DebitOrder& order, const CivilDate& today) {
  // A stored date already past is returned unchanged, which is what lets the status become
  // "Overdue".
  if (order.next_debit)
    if (std::optional<CivilDate> stored = parse_civil_date(*order.next_debit)) return *stored;
  return next_debit_date(order.day_of_month, today);
}

DebitOrderStatus debit_order_status(const DebitOrder& order, const CivilDate& today) {
  if (!order.is_active) return {"paused", "Paused"};
  const std::string month = format_civil_date(today).substr(0, 7);
  if (order.last_debited && order.last_debited->starts_with(month))
    return {"debited", "Debited this month"};
  const long long days = day_number(effective_next_debit(order, today)) - day_number(today);
  if (days < 0) return {"overdue", "Overdue"};
  if (days == 0) return {"due-today", "Due today"};
  if (days == 1) return {"due-soon", "Due in 1 day"};
  if (days <= 3) return {"due-soon", "Due in " + std::to_string(days) + " days"};
  return {"active", "Active"};
}

}  // namespace quor
