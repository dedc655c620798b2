/*
 * Converts calendar dates between text, year-month-day fields and a running day count, in integer
 * arithmetic with no state kept between calls. The parsers check length and separators first, then
 * pass each digit group to read_digits, and the month is range-checked before days_in_month uses
 * it as a table index. Adding days and finding a weekday both go through the day count, so a step
 * over a month end or leap day needs no special case there.
 */
#include "core/platform/civil_date.h"

#include <cstdio>
#include <stdexcept>

namespace quor {

// The value must fit an int; the parsers here pass two or four digits at a time.
std::optional<int> read_digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

std::optional<CivilDate> parse_civil_date(std::string_view text) {
  // The length is tested first, so the fixed positions read here and below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = read_digits(text.substr(0, 4));
  auto month = read_digits(text.substr(5, 2));
  auto day = read_digits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

bool is_date_and_time(std::string_view text, char separator) {
  if (text.size() != 19 || text[10] != separator || text[13] != ':' || text[16] != ':')
    return false;
  auto hours = read_digits(text.substr(11, 2));
  auto minutes = read_digits(text.substr(14, 2));
  auto seconds = read_digits(text.substr(17, 2));
  return parse_civil_date(text.substr(0, 10)) && hours && minutes && seconds && *hours < 24 &&
         *minutes < 60 && *seconds < 60;
}

std::optional<int> parse_year_pair(std::string_view text) {
  if (text.size() != 9 || text[4] != '/') return std::nullopt;
  auto first = read_digits(text.substr(0, 4));
  auto second = read_digits(text.substr(5, 4));
  // "2025/2026" gives 2025, while "2025/2027" and "2025/2025" are refused.
  if (!first || !second || *second != *first + 1) return std::nullopt;
  return *first;
}

CivilDate require_civil_date(std::string_view text, std::string_view what) {
  if (auto date = parse_civil_date(text)) return *date;
  throw std::invalid_argument(std::string(what) + " must be a date written YYYY-MM-DD, not \"" +
                              std::string(text) + "\"");
}

std::string format_civil_date(const CivilDate& date) {
  char text[48];  // room for any three ints, which the compiler cannot rule out
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// Howard Hinnant's days_from_civil: exact for every proleptic Gregorian date, no time_t.
long long day_number(const CivilDate& date) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end of its year.
  const long long year = date.year - (date.month <= 2 ? 1 : 0);
  // Rounds down for negative years too: year -1 gives (-1 - 399) / 400 = -1, which keeps
  // year_of_era within 0 to 399.
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long year_of_era = year - era * 400;
  const long long month_from_march = (date.month + 9) % 12;
  const long long day_of_year = (153 * month_from_march + 2) / 5 + date.day - 1;
  const long long day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // 400 years hold 146097 days. 1970-01-01 lands in era 4 at day 135080, and 4 * 146097 + 135080 =
  // 719468, so it becomes day 0.
  return era * 146097 + day_of_era - 719468;
}

CivilDate date_from_day_number(long long days) {
  days += 719468;
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long day_of_era = days - era * 146097;
  // Takes out the leap days before dividing by 365. For the era's last day, 146096 - 100 + 4 - 1 =
  // 145999, which gives year 399 and not 400.
  const long long year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const long long day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long long month_from_march = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * month_from_march + 2) / 5 + 1);
  const int month =
      static_cast<int>(month_from_march < 10 ? month_from_march + 3 : month_from_march - 9);
  const long long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  return CivilDate{static_cast<int>(year), month, day};
}

CivilDate add_days(const CivilDate& date, long long days) {
  return date_from_day_number(day_number(date) + days);
}

int weekday(const CivilDate& date) {
  // Day 0, 1970-01-01, was a Thursday.
  const long long from_thursday = (day_number(date) % 7 + 7) % 7;
  // A C++ remainder takes the sign of the dividend, hence the added 7 above: day -1 gives 6 there
  // and 3 here, a Wednesday.
  return static_cast<int>((from_thursday + 4) % 7);
}

}  // namespace quor
