/*
 * Estimates a year's income tax and take-home pay from one set of tax year rules.
 * compute_tax_return picks the rules, converts the income to annual rand, and hands over to
 * apply_deductions_and_tax, where each figure builds on the one before: deduction, taxable income,
 * gross tax, rebate, medical credit. UIF and the net figures follow from the gross pay and the
 * final tax. The smaller functions depend only on their arguments, so each can be used alone.
 */
#include "core/finance/salary_tax.h"

#include <algorithm>

namespace quor::finance {
namespace {

// An income exactly on an upper edge belongs to the lower bracket.
const TaxBracket& bracket_of(double income, const TaxYearRules& rules) {
  // The brackets must be in rising order, since the first one that reaches the income wins. A
  // bracket without `up_to` is open-ended and takes whatever is left.
  for (const auto& bracket : rules.brackets)
    if (!bracket.up_to || *bracket.up_to >= income) return bracket;
  return rules.brackets.back();
}

std::vector<TaxSlice> slices_of(double income, const TaxYearRules& rules) {
  std::vector<TaxSlice> slices;
  for (const auto& bracket : rules.brackets) {
    // An income equal to the lower edge has no part in this bracket, so zero income yields no
    // slices.
    if (bracket.lower_edge >= income) break;
    double top = bracket.up_to ? std::min(income, *bracket.up_to) : income;
    double slice = top - bracket.lower_edge;
    if (slice > 0) slices.push_back({bracket.rate, slice, slice * bracket.rate});
  }
  return slices;
}

void apply_deductions_and_tax(TaxReturnEstimate& out, const TaxReturnInput& input,
                              const TaxYearRules& rules) {
  // The deduction limit depends on the gross income, so out.gross_annual_zar must be set before
  // this function is called.
  out.retirement_deduction = compute_retirement_deduction(input.annual_retirement_contribution,
                                                          out.gross_annual_zar, rules);
  out.taxable_income = std::max(0.0, out.gross_annual_zar - out.retirement_deduction);
  IncomeTaxResult tax = compute_income_tax(out.taxable_income, rules);
  out.gross_tax = tax.gross_tax;
  out.marginal_rate = tax.marginal_rate;
  out.bracket_breakdown = std::move(tax.slices);
  out.rebate = tax_rebate(input.age, rules);
  // Rebates can cancel the tax but not turn it negative; the credit is then taken from what is
  // left.
  out.tax_after_rebates = std::max(0.0, out.gross_tax - out.rebate);
  // A credit larger than the tax is not paid out.
  out.medical_credit = medical_tax_credit(input.medical_members, rules);
  out.final_tax_payable_annual = std::max(0.0, out.tax_after_rebates - out.medical_credit);
  out.final_tax_payable_monthly = out.final_tax_payable_annual / 12;
}

}  // namespace

IncomeTaxResult compute_income_tax(double taxable_income, const TaxYearRules& rules) {
  double income = std::max(0.0, taxable_income);
  const TaxBracket& bracket = bracket_of(income, rules);
  // `base` is the tax on all the brackets below, so only the part above the lower edge is computed
  // here. In 2025/2026 an income of 237101 gives 42678 + 1 * 0.26 = 42678.26.
  double gross = std::max(0.0, bracket.base + (income - bracket.lower_edge) * bracket.rate);
  return {gross, bracket.rate, slices_of(income, rules)};
}

double tax_rebate(double age, const TaxYearRules& rules) {
  double rebate = rules.rebates.primary;
  // The age rebates add up: from 75 a person gets all three.
  if (age >= 65) rebate += rules.rebates.secondary;
  if (age >= 75) rebate += rules.rebates.tertiary;
  return rebate;
}

MedicalCreditSplit medical_credit_split(double members) {
  if (members <= 0) return {};
  // Four members split into 2 and 2, one member into 1 and 0.
  return {std::min(members, 2.0), std::max(0.0, members - 2)};
}

double medical_tax_credit(double members, const TaxYearRules& rules) {
  MedicalCreditSplit split = medical_credit_split(members);
  double monthly = split.first_two * rules.medical_credit.first_two_members +
                   split.further * rules.medical_credit.additional_dependant;
  return 12 * monthly;
}

double uif_contribution(double monthly_income, const TaxYearRules& rules) {
  return std::min(std::max(0.0, monthly_income), rules.uif.monthly_ceiling) * rules.uif.rate;
}

double compute_retirement_deduction(double contribution, double gross_annual_income,
                                    const TaxYearRules& rules) {
  const auto& limits = rules.retirement_deduction;
  // The lower of the two limits applies. At 27.5 % an income of 600000 allows 165000, while
  // 2000000 would allow 550000 and meets a cap of 350000.
  double limit = std::min(gross_annual_income * limits.percent_of_income, limits.annual_cap);
  return std::min(std::max(0.0, contribution), std::max(0.0, limit));
}

TaxReturnEstimate compute_tax_return(const TaxReturnInput& input, const CivilDate& today) {
  const TaxYearRules& rules =
      get_tax_year(input.tax_year ? *input.tax_year : current_tax_year_key(today));
  TaxReturnEstimate out;
  // The key comes from the rules actually used, so it can differ from the requested year when
  // get_tax_year falls back to another one.
  out.tax_year = rules.key;
  double annual =
      input.income_frequency == "monthly" ? input.income_amount * 12 : input.income_amount;
  out.gross_annual_zar = annual * input.fx_rate_to_zar;
  out.gross_monthly_zar = out.gross_annual_zar / 12;
  apply_deductions_and_tax(out, input, rules);
  // UIF is taken on the gross pay, before the retirement deduction.
  out.uif_monthly = uif_contribution(out.gross_monthly_zar, rules);
  out.uif_annual = out.uif_monthly * 12;
  out.net_annual = out.gross_annual_zar - out.final_tax_payable_annual - out.uif_annual;
  out.net_monthly = out.net_annual / 12;
  // Measured against gross pay, not taxable income; zero income gives 0 instead of a division by
  // zero.
  out.effective_rate =
      out.gross_annual_zar > 0 ? out.final_tax_payable_annual / out.gross_annual_zar * 100 : 0;
  return out;
}

}  // namespace quor::finance
