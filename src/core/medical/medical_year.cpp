/*
 * Decides which tax years the medical aid page offers on a given day and works out a year's dates,
 * credit rules and months gone by. A key is checked against the offered list before anything is
 * looked up, so the later steps can rely on its form. The result points to the tax tables' rules
 * and doesn't own them.
 */
#include "core/medical/medical_year.h"

#include <algorithm>
#include <stdexcept>

namespace quor {
namespace {

constexpr int kMonthsAYear = 12;

bool in_tables(std::string_view key) {
  return std::any_of(finance::TAX_YEARS.begin(), finance::TAX_YEARS.end(),
                     [&](const finance::TaxYearRules& rules) { return rules.key == key; });
}

std::string join_keys(const std::vector<std::string>& keys) {
  std::string text;
  for (const auto& key : keys) text += (text.empty() ? "" : ", ") + key;
  return text;
}

}  // namespace

std::vector<std::string> medical_year_keys(const CivilDate& today) {
  std::vector<std::string> keys = finance::list_tax_year_keys();
  std::string current = finance::current_tax_year_key(today);
  if (!in_tables(current)) {
    keys.push_back(current);
    std::sort(keys.begin(), keys.end());
  }
  return keys;
}

MedicalYear medical_year(std::string_view key, const CivilDate& today) {
  std::vector<std::string> keys = medical_year_keys(today);
  if (std::find(keys.begin(), keys.end(), key) == keys.end())
    throw std::invalid_argument("There are no medical aid figures for the tax year \"" +
                                std::string(key) + "\"; choose one of " + join_keys(keys));
  MedicalYear year;
  year.key = key;
  year.rules = &finance::get_tax_year(key);
  if (in_tables(key)) {
    year.start_date = year.rules->start_date;
    year.end_date = year.rules->end_date;
  } else {
    // Dereferenced unchecked: a key that is offered but not in the tables can only be the one
    // current_tax_year_key made.
    int start_year = *finance::parse_tax_year_key(key);
    year.start_date = format_civil_date(finance::tax_year_first_day(start_year));
    year.end_date = format_civil_date(finance::tax_year_last_day(start_year));
  }
  return year;
}

int months_elapsed(const MedicalYear& year, const CivilDate& today) {
  CivilDate start = require_civil_date(year.start_date, "The tax year's first day");
  CivilDate end = require_civil_date(year.end_date, "The tax year's last day");
  // Must come before the clamp, which would move an earlier day to 1 March and count 1 month.
  if (today < start) return 0;
  CivilDate clamped = std::clamp(today, start, end);
  // For 2026/2027, 28 February 2027 gives 12 + (2 - 3) + 1 = 12.
  int months = (clamped.year - start.year) * kMonthsAYear + (clamped.month - start.month) + 1;
  return std::clamp(months, 0, kMonthsAYear);
}

}  // namespace quor
