#pragma once

#include <string>

namespace quor {

// The debt planner's words for a number of months.

// "1 month", "5 months" (also "0 months"), "1 year", "3 years", else "<y>y <r>m".
std::string format_payoff_duration(int months);

// A label of the payoff chart's month axis: "Now", "<r>mo", "<y>y", else "<y>y <r>mo".
std::string format_month_label(int months);

// A Target Payoff horizon: "<n>mo" up to 12 months, else "<n / 12>yr".
std::string target_payoff_label(int months);

}  // namespace quor
