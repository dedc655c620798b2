#pragma once

#include "core/platform/civil_date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The figures a budget is drawn with, on the budgets page and the dashboard alike. Pure
// functions of their arguments.

enum class MeterState { none, near, over };

struct BudgetMeter {
  double pct = 0;  // the meter's width in per cent, 0 to 100
  MeterState state = MeterState::none;
};

// pct = spent / limit in per cent, at most 100, and 0 without a limit above 0. Over the limit
// is "over"; from 80 % up to and including the limit itself is "near" (exactly 100 % is near,
// not over).
BudgetMeter budget_meter_state(double spent, double limit);

// "over", "near", or nullopt for none.
std::optional<std::string_view> meter_state_name(MeterState state);

// The points of a sparkline through `values` in a box of width x height, as an SVG polyline
// takes them: "x,y" pairs joined by single blanks. The largest value (at least 1) touches the
// top and 0 lies on the bottom edge; the values are spread evenly from left to right.
std::string sparkline_points(const std::vector<double>& values, double width, double height);

// The box the pages draw a budget's sparkline in.
inline constexpr double kSparklineWidth = 120;
inline constexpr double kSparklineHeight = 24;

// One calendar month of a budget's history.
struct MonthColumn {
  std::string key;    // "YYYY-MM"
  std::string label;  // its short English name: "Jan" ... "Dec"
};

// The `count` calendar months that end with today's, oldest first.
std::vector<MonthColumn> last_months(const CivilDate& today, int count);

}  // namespace quor
