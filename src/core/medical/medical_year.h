#pragma once

#include "core/finance/tax_tables.h"
#include "core/platform/civil_date.h"

#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A tax year as the medical aid page offers it: the tax tables' years, and the current year
// even when the tables lack it, so that this year's figures are never filed under another
// year's key.
struct MedicalYear {
  std::string key;
  std::string start_date;  // 1 March
  std::string end_date;    // the last day of February
  // The year's medical scheme fees credit; a year the tables lack takes the latest table's.
  const finance::TaxYearRules* rules = nullptr;
};

// The keys offered on `today`, in key order.
std::vector<std::string> medical_year_keys(const CivilDate& today);

// The year `key` among those offered on `today`; throws the refusal naming the offered keys
// otherwise.
MedicalYear medical_year(std::string_view key, const CivilDate& today);

// Months of the year gone by on `today`, its month included: 0 before it begins, 1 in its first
// March, 12 once it has ended.
int months_elapsed(const MedicalYear& year, const CivilDate& today);

}  // namespace quor
