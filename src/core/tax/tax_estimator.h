#pragma once

#include "core/command/args.h"
#include "core/entry/transaction_entry.h"
#include "core/platform/civil_date.h"

#include <string>
#include <string_view>
#include <vector>

namespace quor::tools {

// The tax estimator's form as typed.
struct TaxForm {
  std::string income;
  std::string frequency = "monthly";  // "monthly" or "annual"
  std::string currency = "ZAR";       // the income's currency
  std::string age;
  bool medical = false;
  std::string members;     // on the medical aid, the user included
  std::string retirement;  // annual contributions
  std::string tax_year;    // blank: the key of the tax year containing today
};

// The input record the estimate was computed from, with the revenue service's figures for it
// (field names as the saved history keeps them).
struct TaxEstimate {
  Json input;
  Json result;
};

inline constexpr std::string_view kIncomeRequired = "Enter your income first.";
inline constexpr std::string_view kRateUnavailable = "Could not fetch the exchange rate.";

// The estimate for the form: the income converted to rand at `fetch_rate` (asked only for
// another currency), an age blank or 0 taxed as 30, a members count blank or 0 as 1 (none
// without a medical aid), blank contributions as 0. Throws kIncomeRequired unless the income is
// a number above 0, the rate lookup's text (kRateUnavailable when it has none), or
// std::invalid_argument for a frequency other than "monthly" or "annual".
TaxEstimate estimate_tax(const TaxForm& form, const finance::RateLookup& fetch_rate,
                         const CivilDate& today);

// The income typed for one frequency restated for `frequency`: a twelfth of it for "monthly",
// twelve times it for "annual", to two decimals at most in its shortest text; blank or
// unreadable text stays as it is.
std::string income_for_frequency(const std::string& income, std::string_view frequency);

struct TaxYearChoice {
  std::string key;
  double retirement_percent = 0;  // of income, e.g. 27.5
  double retirement_cap = 0;      // rand a year
  double primary_rebate = 0;      // rand a year
};

struct TaxYearChoices {
  std::string current;               // the key of the tax year containing today
  std::string selected;              // its own key, or the one whose rules apply when unknown
  std::vector<TaxYearChoice> years;  // the known years, in key order
};

TaxYearChoices tax_year_choices(const CivilDate& today);

}  // namespace quor::tools
