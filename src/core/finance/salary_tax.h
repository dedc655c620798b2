#pragma once

#include "core/finance/tax_tables.h"
#include "core/finance/tax_year_keys.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::finance {

// All amounts are rand per year unless a name says otherwise; nothing is rounded.

struct TaxSlice {
  double bracket_rate = 0;
  double income_in_slice = 0;
  double tax_on_slice = 0;
};

struct IncomeTaxResult {
  double gross_tax = 0;
  double marginal_rate = 0;
  std::vector<TaxSlice> slices;
};

struct TaxReturnInput {
  std::optional<std::string> tax_year;
  std::string income_frequency;  // "monthly"; anything else is annual
  double income_amount = 0;      // in the income currency
  double fx_rate_to_zar = 1;     // rand per unit of the income currency
  double annual_retirement_contribution = 0;
  double age = 0;
  double medical_members = 0;
};

struct TaxReturnEstimate {
  std::string tax_year;
  double gross_annual_zar = 0;
  double gross_monthly_zar = 0;
  double retirement_deduction = 0;
  double taxable_income = 0;
  double gross_tax = 0;
  double marginal_rate = 0;
  std::vector<TaxSlice> bracket_breakdown;
  double rebate = 0;
  double tax_after_rebates = 0;
  double medical_credit = 0;
  double final_tax_payable_annual = 0;
  double final_tax_payable_monthly = 0;
  double uif_monthly = 0;
  double uif_annual = 0;
  double net_annual = 0;
  double net_monthly = 0;
  double effective_rate = 0;  // percent
};

// Tax before rebates on `taxable_income` (below 0 counts as 0), with the slice per bracket.
IncomeTaxResult compute_income_tax(double taxable_income, const TaxYearRules& rules);

double tax_rebate(double age, const TaxYearRules& rules);

// How many members are credited at the first two members' rate and how many at the rate of each
// further dependant; none for members of 0 or less.
struct MedicalCreditSplit {
  double first_two = 0;
  double further = 0;
};
MedicalCreditSplit medical_credit_split(double members);

// The ANNUAL medical scheme fees credit.
double medical_tax_credit(double members, const TaxYearRules& rules);

// The MONTHLY unemployment insurance contribution.
double uif_contribution(double monthly_income, const TaxYearRules& rules);

double compute_retirement_deduction(double contribution, double gross_annual_income,
                                    const TaxYearRules& rules);

// The full estimate; without a tax year it takes the rules of the tax year containing `today`.
TaxReturnEstimate compute_tax_return(const TaxReturnInput& input, const CivilDate& today);

}  // namespace quor::finance
