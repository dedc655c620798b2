#pragma once

#include "core/finance/tax_year_keys.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::finance {

// Income above `lower_edge` up to and including `up_to` (none for the open top bracket) is taxed
// at `rate`; `base` is the tax on all income up to `lower_edge`.
struct TaxBracket {
  double lower_edge = 0;
  std::optional<double> up_to;
  double rate = 0;
  double base = 0;
};

struct TaxRebates {
  double primary = 0;
  double secondary = 0;
  double tertiary = 0;
};

// Monthly credit in rand per member of a medical scheme.
struct MedicalCreditRates {
  double first_two_members = 0;
  double additional_dependant = 0;
};

struct UifRules {
  double rate = 0;
  double monthly_ceiling = 0;
};

struct RetirementDeductionRules {
  double percent_of_income = 0;
  double annual_cap = 0;
};

// The revenue service's personal income tax figures for one tax year.
struct TaxYearRules {
  std::string key;
  std::string start_date;
  std::string end_date;
  std::vector<TaxBracket> brackets;
  TaxRebates rebates;
  MedicalCreditRates medical_credit;
  UifRules uif;
  RetirementDeductionRules retirement_deduction;
};

// The tax years whose figures are known, in key order.
extern const std::vector<TaxYearRules> TAX_YEARS;

// The year whose rules apply to any key the table lacks.
inline constexpr std::string_view DEFAULT_TAX_YEAR = "2026/2027";

inline constexpr double TFSA_LIFETIME_LIMIT = 500000;

// The key of the tax year that contains `date`, whether or not its rules are known: a label of
// the current year must name the real year.
std::string current_tax_year_key(const CivilDate& date);

// The rules of `key`; an empty key or one the table lacks gets the DEFAULT_TAX_YEAR rules.
const TaxYearRules& get_tax_year(std::string_view key);

std::vector<std::string> list_tax_year_keys();

// An annual tax-free savings limit as published, with the first and last start year it covers.
struct TfsaLimitSpan {
  int first_start_year;
  int last_start_year;
  double limit;
};

// Every published limit, oldest first: none before 2015/2016, when the accounts began, and the
// last one also covers every later year until another is published.
std::span<const TfsaLimitSpan> tfsa_limit_history();

// The annual tax-free savings limit of the tax year `key`: none before the accounts existed
// (2015/2016), the latest published limit for a year after the last one published.
// Throws std::invalid_argument when `key` is not of the form "YYYY/YYYY+1".
std::optional<double> tfsa_annual_limit(std::string_view key);

}  // namespace quor::finance
