#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The one clock of the core. "Today" is the local calendar date, "YYYY-MM-DD"; the
// environment variable QUOR_TODAY=YYYY-MM-DD fixes it for tests and scripted checks.
std::string today_string();

// The local calendar date of an instant, "YYYY-MM-DD", in the time zone TZ names.
std::string local_date_string(std::time_t instant);

// The local calendar date of one of the database's UTC stamps ("YYYY-MM-DD HH:MM:SS", as
// CURRENT_TIMESTAMP writes them); nullopt for text that is no such stamp.
std::optional<std::string> local_date_of_stamp(std::string_view stamp);

// "YYYY-MM" of today_string().
std::string current_month_string();

}  // namespace quor
