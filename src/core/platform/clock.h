#pragma once

#include <ctime>
#include <string>

namespace quor {

// The one clock of the core. "Today" is the local calendar date, "YYYY-MM-DD"; the
// environment variable QUOR_TODAY=YYYY-MM-DD fixes it for tests and scripted checks.
std::string today_string();

// The local calendar date of an instant, "YYYY-MM-DD", in the time zone TZ names.
std::string local_date_string(std::time_t instant);

// "YYYY-MM" of today_string().
std::string current_month_string();

}  // namespace quor
