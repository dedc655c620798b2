#pragma once

#include <string>

namespace quor {

// The one clock of the core. "Today" is the local calendar date, "YYYY-MM-DD"; the
// environment variable QUOR_TODAY=YYYY-MM-DD fixes it for tests and scripted checks.
std::string today_string();

// "YYYY-MM" of today_string().
std::string current_month_string();

}  // namespace quor
