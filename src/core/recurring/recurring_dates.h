#pragma once

#include "core/platform/civil_date.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quor {

// The next occurrence after `date`: seven days on for "weekly"; otherwise one month on for
// "monthly" and one year on for any other frequency, on the same day of the month or the
// month's last day when it is shorter. The day comes from `date` itself, so a day cut short
// stays short: 31 January, 28 February, 28 March.
CivilDate advance_due_date(const CivilDate& date, std::string_view frequency);
// The same on "YYYY-MM-DD" text; throws the date refusal naming `what` for other text.
std::string advance_due_date(std::string_view date, std::string_view frequency,
                             std::string_view what = "Date");

// The next day on or after `from` on which a debit order on `day_of_month` runs: this month's
// day (the last day when the month is shorter) unless it has passed, else next month's,
// limited to that month's days.
CivilDate next_debit_date(std::int64_t day_of_month, const CivilDate& from);

}  // namespace quor
