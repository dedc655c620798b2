#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quor {

// A calendar date with no time of day and no zone: business dates are local-calendar days, so
// arithmetic on them never meets a daylight-saving shift.
struct CivilDate {
  int year = 0;
  int month = 0;
  int day = 0;

  friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// The number written by `text` in decimal digits only (no sign, no blanks); nullopt for
// anything else, the empty text included.
std::optional<int> read_digits(std::string_view text);

bool is_leap_year(int year);
// 28 to 31; `month` is 1 to 12.
int days_in_month(int year, int month);

// Reads "YYYY-MM-DD"; nullopt for any other shape or for a day the month does not have
// ("2025-02-29"), which is refused rather than rolled over into the next month.
std::optional<CivilDate> parse_civil_date(std::string_view text);

// Whether `text` is a day that exists and a time of day, "YYYY-MM-DD" + `separator` +
// "HH:MM:SS" (hours 00 to 23).
bool is_date_and_time(std::string_view text, char separator);

// The first year of "YYYY/YYYY" naming two years in a row ("2025/2026"); nullopt for text of any
// other form.
std::optional<int> parse_year_pair(std::string_view text);

// As parse_civil_date, but throws std::invalid_argument naming `what` when the text is no date.
CivilDate require_civil_date(std::string_view text, std::string_view what);

// "YYYY-MM-DD", zero-padded.
std::string format_civil_date(const CivilDate& date);

// Days since 1970-01-01 (negative before), for counting and adding days.
long long day_number(const CivilDate& date);
CivilDate date_from_day_number(long long days);

CivilDate add_days(const CivilDate& date, long long days);

// Day of the week, Sunday 0 to Saturday 6, as JavaScript's Date.getDay numbers it.
int weekday(const CivilDate& date);

}  // namespace quor
