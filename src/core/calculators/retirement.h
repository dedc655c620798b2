#pragma once

#include <optional>
#include <string>

namespace quor::tools {

struct RetirementForm {
  std::string current_age, retire_age, savings, contribution;  // contribution monthly
  std::string return_rate, inflation;                          // percents a year
};

// In today's money: growth at the real (inflation-adjusted) rate.
struct RetirementProjection {
  double total_saved = 0;
  double total_contributed = 0;
  double total_growth = 0;
  double monthly_income = 0;  // a 4 % yearly withdrawal
  double years = 0;
  double real_rate_pct = 0;
};

// nullopt when either age is blank or 0, the retirement age is not above the current age, or
// the return is below 0.
std::optional<RetirementProjection> retirement_projection(const RetirementForm& form);

}  // namespace quor::tools
