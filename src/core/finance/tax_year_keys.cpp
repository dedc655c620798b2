/*
 * Converts between calendar dates, a tax year's start year and its text key, with the start year
 * as the common form.
 */
#include "core/finance/tax_year_keys.h"

namespace quor::finance {

int tax_year_start(const CivilDate& date) {
  return date.month <= 2 ? date.year - 1 : date.year;
}

CivilDate tax_year_first_day(int start_year) {
  return {start_year, 3, 1};
}

CivilDate tax_year_last_day(int start_year) {
  // The closing February lies in the next calendar year, so start year 2027 ends on 29 February
  // 2028.
  return {start_year + 1, 2, days_in_month(start_year + 1, 2)};
}

std::string tax_year_key(int start_year) {
  return std::to_string(start_year) + "/" + std::to_string(start_year + 1);
}

std::optional<int> parse_tax_year_key(std::string_view key) {
  return parse_year_pair(key);
}

}  // namespace quor::finance
