/*
 * Reads and checks calendar dates and tax year keys written as fixed-width text. The parsers test
 * length and separators first, then read the digit groups, then check the values against each
 * other, and answer with nothing on the first mismatch.
 */
#include "core/finance/civil_date.h"

#include <stdexcept>

namespace quor::finance {
namespace {

// Accepts digits alone, so signs and spaces are refused. Callers pass at most four characters,
// which keeps the value far within an int.
std::optional<int> read_digits(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Century years are leap years only when divisible by 400: 2000 is one, 2100 is not.
bool is_leap_year(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table; the parser checks that before calling.
int days_in_month(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<CivilDate> parse_civil_date(std::string_view text) {
  // The length test comes first so that the fixed positions read here and below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto year = read_digits(text.substr(0, 4));
  auto month = read_digits(text.substr(5, 2));
  auto day = read_digits(text.substr(8, 2));
  if (!year || !month || !day || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > days_in_month(*year, *month)) return std::nullopt;
  return CivilDate{*year, *month, *day};
}

CivilDate require_civil_date(std::string_view text, std::string_view what) {
  if (auto date = parse_civil_date(text)) return *date;
  throw std::invalid_argument(std::string(what) + " must be a date written YYYY-MM-DD, not \"" +
                              std::string(text) + "\"");
}

int tax_year_start(const CivilDate& date) {
  // 28 February 2026 gives 2025, and 1 March 2026 gives 2026.
  return date.month <= 2 ? date.year - 1 : date.year;
}

std::string tax_year_key(int start_year) {
  return std::to_string(start_year) + "/" + std::to_string(start_year + 1);
}

std::optional<int> parse_tax_year_key(std::string_view key) {
  if (key.size() != 9 || key[4] != '/') return std::nullopt;
  auto first = read_digits(key.substr(0, 4));
  auto second = read_digits(key.substr(5, 4));
  // The second year must follow the first directly, so "2025/2025" is refused.
  if (!first || !second || *second != *first + 1) return std::nullopt;
  return *first;
}

}  // namespace quor::finance
