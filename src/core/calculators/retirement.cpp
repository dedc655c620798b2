/*
 * Turns a typed retirement plan into a projection in today's money. Return and inflation merge
 * into one real rate, at which the savings and the monthly contributions grow, and the total then
 * gives the income. Unreadable, out-of-range or overflowing input ends in nullopt.
 */
#include "core/calculators/retirement.h"

#include "core/calculators/typed_fields.h"

#include <cmath>

namespace quor::tools {
namespace {

// The sustainable yearly withdrawal from the nest egg.
constexpr double kWithdrawalRate = 0.04;

}  // namespace

std::optional<RetirementProjection> retirement_projection(const RetirementForm& form) {
  auto numbers = numbers_or_zero(form.current_age, form.retire_age, form.savings, form.contribution,
                                 form.return_rate, form.inflation);
  if (!numbers) return std::nullopt;
  auto [age, retire_age, savings, contribution, return_rate, inflation] = *numbers;
  if (age == 0 || retire_age == 0 || retire_age <= age || return_rate < 0) return std::nullopt;
  RetirementProjection out;
  out.years = retire_age - age;
  double months = out.years * 12;
  // The growth factors are divided, not the rates subtracted: 10 % return and 4 % inflation give
  // 1.10 / 1.04 - 1, about 5.77 %.
  double real_rate = (1 + return_rate / 100) / (1 + inflation / 100) - 1;
  double monthly_rate = real_rate / 12;
  // At a real rate of 0 or below the contributions are counted without growth.
  double contributions =
      monthly_rate > 0 ? contribution * (std::pow(1 + monthly_rate, months) - 1) / monthly_rate
                       : contribution * months;
  // Savings follow a negative real rate and shrink, while contributions then stay at their plain
  // sum.
  out.total_saved = savings * std::pow(1 + real_rate, out.years) + contributions;
  out.total_contributed = savings + contribution * months;
  out.total_growth = out.total_saved - out.total_contributed;
  out.monthly_income = out.total_saved * kWithdrawalRate / 12;
  out.real_rate_pct = real_rate * 100;
  if (!all_finite(out.total_saved, out.total_contributed, out.total_growth, out.monthly_income,
                  out.real_rate_pct))
    return std::nullopt;
  return out;
}

}  // namespace quor::tools
