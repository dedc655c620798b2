/*
 * Sums savings contributions for one tax year and for the lifetime, then sets both totals against
 * optional limits. Totals are rounded before the remainders are taken, and the over-limit flags
 * are read from those remainders.
 */
#include "core/finance/tfsa.h"

#include "core/money/cents.h"

namespace quor::finance {
namespace {

bool in_tax_year(const std::string& date_text, int start_year) {
  auto date = parse_civil_date(date_text);
  return date && tax_year_start(*date) == start_year;
}

std::optional<double> remaining(std::optional<double> limit, double used) {
  if (!limit) return std::nullopt;
  return round_cents(*limit - used);
}

}  // namespace

TfsaSummary tfsa_summary(const std::vector<TfsaContribution>& contributions,
                         std::optional<double> annual_limit, std::optional<double> lifetime_limit,
                         const CivilDate& today) {
  TfsaSummary out;
  int this_year = tax_year_start(today);
  for (const auto& contribution : contributions) {
    // Written as a negated comparison so that NaN is skipped along with 0 and negative amounts.
    if (!(contribution.amount > 0)) continue;
    out.contributed_lifetime += contribution.amount;
    if (in_tax_year(contribution.date, this_year)) out.contributed_this_year += contribution.amount;
  }
  out.contributed_lifetime = round_cents(out.contributed_lifetime);
  out.contributed_this_year = round_cents(out.contributed_this_year);
  out.annual_limit = annual_limit;
  out.lifetime_limit = lifetime_limit;
  out.annual_remaining = remaining(annual_limit, out.contributed_this_year);
  out.lifetime_remaining = remaining(lifetime_limit, out.contributed_lifetime);
  // Using up a limit exactly leaves 0 and is not over; 40000 against 36000 leaves -4000 and is.
  // Without a limit the flag stays false.
  out.is_over_annual = out.annual_remaining && *out.annual_remaining < 0;
  out.is_over_lifetime = out.lifetime_remaining && *out.lifetime_remaining < 0;
  return out;
}

}  // namespace quor::finance
