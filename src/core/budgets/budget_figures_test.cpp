#include "core/budgets/budget_figures.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(BudgetFigures, MeterStateAtTheEdges) {
  struct Case {
    double spent, limit, pct;
    MeterState state;
  };
  const Case cases[] = {
      {79.99, 100, 79.99, MeterState::none},
      {80, 100, 80, MeterState::near},
      {100, 100, 100, MeterState::near},     // exactly the limit is near, not over
      {100.01, 100, 100, MeterState::over},  // the meter stops at its end
      {250, 100, 100, MeterState::over},
      {0, 100, 0, MeterState::none},
      // Without a limit above 0 the meter stays empty, and any spending is over it.
      {0, 0, 0, MeterState::none},
      {5, 0, 0, MeterState::over},
  };
  for (const Case& c : cases) {
    const BudgetMeter meter = budget_meter_state(c.spent, c.limit);
    EXPECT_DOUBLE_EQ(meter.pct, c.pct) << c.spent << " of " << c.limit;
    EXPECT_EQ(meter.state, c.state) << c.spent << " of " << c.limit;
  }
  EXPECT_EQ(meter_state_name(MeterState::over), "over");
  EXPECT_EQ(meter_state_name(MeterState::near), "near");
  EXPECT_EQ(meter_state_name(MeterState::none), std::nullopt);
}

TEST(BudgetFigures, SparklinePoints) {
  struct Case {
    std::vector<double> values;
    const char* points;
  };
  const Case cases[] = {
      // Nothing spent: a flat line along the bottom edge.
      {{0, 0, 0, 0, 0, 0}, "0,24 24,24 48,24 72,24 96,24 120,24"},
      // One month's spending peaks at the top, whatever its size.
      {{0, 0, 350, 0, 0, 0}, "0,24 24,24 48,0 72,24 96,24 120,24"},
      {{10, 20, 0, 0, 0, 40}, "0,18 24,12 48,24 72,24 96,24 120,0"},
      // Below 1 the scale stays at 1, so cents never fill the box.
      {{0.5, 0, 0, 0, 0, 0}, "0,12 24,24 48,24 72,24 96,24 120,24"},
      {{7}, "0,0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(sparkline_points(c.values, kSparklineWidth, kSparklineHeight), c.points);
}

TEST(BudgetFigures, LastSixMonthsCrossTheYearEnd) {
  struct Case {
    CivilDate today;
    std::vector<std::string> keys;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {{2025, 2, 28},
       {"2024-09", "2024-10", "2024-11", "2024-12", "2025-01", "2025-02"},
       {"Sep", "Oct", "Nov", "Dec", "Jan", "Feb"}},
      {{2025, 6, 1},
       {"2025-01", "2025-02", "2025-03", "2025-04", "2025-05", "2025-06"},
       {"Jan", "Feb", "Mar", "Apr", "May", "Jun"}},
      {{2025, 12, 31},
       {"2025-07", "2025-08", "2025-09", "2025-10", "2025-11", "2025-12"},
       {"Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> keys, labels;
    for (const MonthColumn& month : last_months(c.today, 6)) {
      keys.push_back(month.key);
      labels.push_back(month.label);
    }
    EXPECT_EQ(keys, c.keys);
    EXPECT_EQ(labels, c.labels);
  }
}

}  // namespace
}  // namespace quor
