#include "core/tfsa/tfsa_projection.h"

#include "core/entry/transaction_entry.h"
#include "core/finance/interest.h"

namespace quor {
namespace {

constexpr double kMonthsAYear = 12;

double number_or_zero(const std::string& text) {
  return finance::parse_positive_amount(text).value_or(0);
}

}  // namespace

std::vector<ProjectionPoint> tfsa_projection(const TfsaProjectionForm& form) {
  finance::Compounding frequency = finance::parse_compounding(form.frequency);
  double rate = number_or_zero(form.rate);
  double per_period =
      number_or_zero(form.monthly) * kMonthsAYear / finance::periods_per_year(frequency);
  std::vector<ProjectionPoint> points;
  for (const auto& period : finance::PROJECTION_PERIODS)
    points.push_back({period.label, period.years,
                      finance::project_growth(form.principal, rate, period.years, "compound",
                                              frequency, per_period)});
  return points;
}

}  // namespace quor
