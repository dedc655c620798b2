#include "core/platform/js_number.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quor {
namespace {

// Every expected text below is what node printed for the same double.
TEST(JsNumber, ShortestFormAsNumberToString) {
  const std::pair<double, const char*> cases[] = {
      {1500, "1500"},
      {99.5, "99.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-12.75, "-12.75"},
      {-0.0, "0"},
      {100.0 / 3, "33.333333333333336"},
      {123456789012345680000.0, "123456789012345680000"},
      {1e21, "1e+21"},
      {0.000001, "0.000001"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {9007199254740994.0, "9007199254740994"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(js_number_text(value), text) << value;
}

TEST(JsNumber, RoundTakesHalvesUpward) {
  const std::pair<double, double> cases[] = {
      {2.5, 3},
      {-2.5, -2},
      {80.5, 81},
      {-0.4, 0},
      {1.4999999999999998, 1},
      // The sum 0.49999999999999994 + 0.5 rounds to 1 in binary; Math.round still gives 0.
      {0.49999999999999994, 0},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(js_round(value), rounded) << value;
}

}  // namespace
}  // namespace quor
