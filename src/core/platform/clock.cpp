/*
 * Turns the current time, a given instant or a stored UTC stamp into local calendar text. The
 * time-based paths end in local_date_string, so the process's time zone decides the day; a date
 * fixed by the environment is checked and returned without any zone conversion.
 */
#include "core/platform/clock.h"

#include "core/platform/instant.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace quor {
namespace {

// Exactly "YYYY-MM-DD" naming a day that exists; "2025-02-31" is refused, not rolled over.
bool is_date_text(const char* text) {
  if (std::strlen(text) != 10 || text[4] != '-' || text[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  // atoi stops at the dash, so the three starting points of "2025-02-28" give 2025, 2 and 28.
  int year = std::atoi(text), month = std::atoi(text + 5), day = std::atoi(text + 8);
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (month < 1 || month > 12 || day < 1) return false;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

std::string today_string() {
  // The variable is read again on each call, and an empty value counts as unset.
  if (const char* fixed = std::getenv("QUOR_TODAY"); fixed && *fixed) {
    if (!is_date_text(fixed)) throw std::runtime_error("QUOR_TODAY must be YYYY-MM-DD");
    return std::string(fixed, 10);
  }
  return local_date_string(std::time(nullptr));
}

std::string local_date_string(std::time_t instant) {
  std::tm local{};
  localtime_r(&instant, &local);
  char text[48];  // room for any int, which the compiler cannot rule out
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return text;
}

std::optional<std::string> local_date_of_stamp(std::string_view stamp) {
  std::string iso(stamp);
  if (iso.size() > 10 && iso[10] == ' ') iso[10] = 'T';
  // The added Z makes the parser read the stamp as UTC; without it the time would count as local.
  // A bare date becomes "2024-03-31Z", which the parser refuses.
  auto instant = parse_iso_instant(iso + "Z");
  if (!instant) return std::nullopt;
  return local_date_string(static_cast<std::time_t>(*instant / 1000));
}

std::string current_month_string() {
  return today_string().substr(0, 7);
}

}  // namespace quor
