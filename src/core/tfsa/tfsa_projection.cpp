/*
 * Turns the typed growth form into one balance per projection horizon: the rate and the monthly
 * amount are read once, then each horizon is projected with compound interest from the same
 * principal.
 */
#include "core/tfsa/tfsa_projection.h"
#include "core/money/money_text.h"

#include "core/entry/transaction_entry.h"
#include "core/finance/interest.h"

namespace quor {
namespace {

constexpr double kMonthsAYear = 12;

double number_or_zero(const std::string& text) {
  return parse_positive_amount(text).value_or(0);
}

}  // namespace

TfsaProjection tfsa_projection(const TfsaProjectionForm& form) {
  finance::Compounding frequency = finance::parse_compounding(form.frequency);
  TfsaProjection out;
  out.rate = number_or_zero(form.rate);
  out.monthly = number_or_zero(form.monthly);
  // A year's twelve payments are spread over its compounding periods: 500 a month compounded
  // annually gives 500 * 12 / 1 = 6000 per period.
  double per_period = out.monthly * kMonthsAYear / finance::periods_per_year(frequency);
  for (const auto& period : finance::PROJECTION_PERIODS)
    out.points.push_back({period.label, period.years,
                          finance::project_growth(form.principal, out.rate, period.years,
                                                  "compound", frequency, per_period)});
  return out;
}

}  // namespace quor
