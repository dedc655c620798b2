#pragma once

#include "core/platform/civil_date.h"
#include "core/recurring/debit_orders.h"

#include <cstdint>
#include <string>

namespace quor {

// How the debit-orders page and the dashboard's Debits tab describe a debit order.

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", ...: "th" unless the last two
// digits are not 11, 12 or 13 and the last digit is 1, 2 or 3.
std::string format_ordinal(std::int64_t number);

// The date the order runs next: its stored next run, or when there is none (or it is no date)
// the first run on or after `today` by its day of the month.
CivilDate effective_next_debit(const DebitOrder& order, const CivilDate& today);

struct DebitOrderStatus {
  std::string kind;  // "paused", "debited", "overdue", "due-today", "due-soon" or "active"
  std::string text;
};

// In this order: not active is "Paused"; marked debited in today's month is "Debited this
// month"; otherwise by the days d from today to the next run: d < 0 "Overdue", 0 "Due today",
// 1 "Due in 1 day", 2 or 3 "Due in <d> days", later "Active".
DebitOrderStatus debit_order_status(const DebitOrder& order, const CivilDate& today);

}  // namespace quor
