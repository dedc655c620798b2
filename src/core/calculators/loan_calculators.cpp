/*
 * Turns typed loan forms into figures in three steps: read the fields as numbers, refuse those
 * that cannot give a result, then compute and refuse again if a figure is not finite. The regular
 * payment comes from the finance functions. Only an extra mortgage payment needs a month-by-month
 * run, pay_down, whose outcome add_extra_payment compares with the figures already in the
 * breakdown.
 */
#include "core/calculators/loan_calculators.h"

#include "core/calculators/typed_fields.h"

#include <cmath>

namespace quor::tools {
namespace {

struct ExtraPaymentRun {
  double months = 0;
  double paid = 0;
};

// Pays `monthly` every month until the bond is gone, for at most twice the term; stops early
// when a month's payment no longer beats its interest.
ExtraPaymentRun pay_down(double bond, double monthly_rate, double monthly, double term_months) {
  ExtraPaymentRun run;
  double balance = bond;
  while (balance > 0 && run.months < 2 * term_months) {
    // Interest is taken first and the rest repays the bond, never more than is left, so the last
    // month ends on 0. For 1080000 at 11.75% the first month's interest is 10575, and a payment of
    // 12204.04 repays 1629.04.
    double principal = std::min(monthly - balance * monthly_rate, balance);
    // With nothing repaid the balance would not fall, and further months would only add to the
    // paid total.
    if (principal <= 0) break;
    balance -= principal;
    run.paid += monthly;
    run.months += 1;
  }
  return run;
}

// Needs payment, bond_amount and interest_without_extra filled in beforehand, as the savings are
// measured against them.
void add_extra_payment(MortgageBreakdown& out, double monthly_rate, double months, double extra) {
  out.payment_with_extra = out.payment + extra;
  ExtraPaymentRun run = pay_down(out.bond_amount, monthly_rate, *out.payment_with_extra, months);
  out.total_with_extra = run.paid;
  out.interest_with_extra = run.paid - out.bond_amount;
  out.months_saved = months - run.months;
  out.interest_saved = out.interest_without_extra - *out.interest_with_extra;
  out.years_saved = std::floor(out.months_saved / 12);
  out.rem_months = out.months_saved - out.years_saved * 12;
}

// Figures missing for want of an extra payment count as 0 here, so they do not fail the check.
bool finite(const MortgageBreakdown& b) {
  return all_finite(b.payment, b.bond_amount, b.deposit_percent, b.total_without_extra,
                    b.interest_without_extra, b.payment_with_extra.value_or(0),
                    b.total_with_extra.value_or(0), b.interest_with_extra.value_or(0),
                    b.months_saved, b.interest_saved, b.years_saved, b.rem_months);
}

}  // namespace

std::optional<InstallmentBreakdown> installment_breakdown(const InstallmentForm& form) {
  if (is_blank(form.cash_price) || is_blank(form.annual_rate) || is_blank(form.term_months))
    return std::nullopt;
  auto numbers = numbers_or_zero(form.cash_price, form.deposit, form.annual_rate, form.term_months);
  if (!numbers) return std::nullopt;
  auto [price, deposit, rate, months] = *numbers;
  if (months <= 0) return std::nullopt;
  finance::ContractVsCashResult out = finance::contract_vs_cash(price, deposit, rate, months);
  // Readable but huge input can still overflow on the way, so the results are tested as well as
  // the fields.
  if (!all_finite(out.monthly_payment, out.total_paid, out.total_interest, out.contract_price,
                  out.difference_vs_cash))
    return std::nullopt;
  return InstallmentBreakdown{.contract = out, .annual_rate = rate, .term_months = months};
}

std::optional<MortgageBreakdown> mortgage_breakdown(const MortgageForm& form) {
  auto numbers = numbers_or_zero(form.price, form.deposit, form.rate, form.term, form.extra);
  if (!numbers || is_blank(form.term)) return std::nullopt;
  auto [price, deposit, rate, years, extra] = *numbers;
  MortgageBreakdown out;
  out.rate = rate;
  out.term_years = years;
  out.bond_amount = price - deposit;
  // The term limit also bounds the run in pay_down: 100 years is 1200 months, so at most 2400
  // rounds.
  if (out.bond_amount <= 0 || rate < 0 || years <= 0 || years > kMaxTermYears) return std::nullopt;
  double months = years * 12;
  out.payment = finance::loan_payment(out.bond_amount, rate, months);
  out.total_without_extra = out.payment * months;
  out.interest_without_extra = out.total_without_extra - out.bond_amount;
  // Avoids dividing by a price of 0.
  out.deposit_percent = price == 0 ? 0 : deposit / price * 100;
  // Comes after the plain figures it builds on. Without an extra the optional figures stay empty
  // and the savings stay 0.
  if (extra > 0) add_extra_payment(out, rate / 100 / 12, months, extra);
  if (!finite(out)) return std::nullopt;
  return out;
}

std::optional<LoanBreakdown> loan_breakdown(const LoanForm& form) {
  auto numbers = numbers_or_zero(form.amount, form.rate, form.term);
  if (!numbers || is_blank(form.term)) return std::nullopt;
  auto [amount, rate, term] = *numbers;
  double months = form.term_type == "months" ? term : term * 12;
  // A blank amount reads as 0 and is refused too; the interest ratio below divides by the amount.
  if (amount == 0 || rate < 0 || months <= 0) return std::nullopt;
  LoanBreakdown out;
  out.monthly_payment = finance::loan_payment(amount, rate, months);
  out.total_paid = out.monthly_payment * months;
  out.total_interest = out.total_paid - amount;
  out.interest_ratio = out.total_interest / amount * 100;
  out.term_months = months;
  if (!all_finite(out.monthly_payment, out.total_paid, out.total_interest, out.interest_ratio))
    return std::nullopt;
  return out;
}

}  // namespace quor::tools
