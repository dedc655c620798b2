#pragma once

#include "core/finance/tax_year_keys.h"

#include <optional>
#include <string>
#include <vector>

namespace quor::finance {

struct TfsaContribution {
  double amount = 0;
  std::string date;  // "YYYY-MM-DD"
};

struct TfsaSummary {
  double contributed_this_year = 0;
  double contributed_lifetime = 0;
  std::optional<double> annual_remaining;
  std::optional<double> lifetime_remaining;
  std::optional<double> annual_limit;
  std::optional<double> lifetime_limit;
  bool is_over_annual = false;
  bool is_over_lifetime = false;
};

// Contributions against the limits; "this year" is the tax year containing `today`. Amounts of
// 0 or less count nowhere; a contribution whose date cannot be read counts only for the lifetime.
TfsaSummary tfsa_summary(const std::vector<TfsaContribution>& contributions,
                         std::optional<double> annual_limit, std::optional<double> lifetime_limit,
                         const CivilDate& today);

}  // namespace quor::finance
