/*
 * Checks that round_cents rounds to the nearest cent on the stored binary value and leaves alone
 * what is too large or not finite.
 */
#include "core/money/cents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor {
namespace {

TEST(RoundCents, RoundsHalvesAwayFromZeroAndNeverLeavesMinusZero) {
  struct Case {
    double value;
    double cents;
  };
  const Case cases[] = {
      {0, 0},
      {-2.2737367544323206e-13, 0},  // a card paid off: -761.83 - 1176.89 + 1938.72
      {-1.4e-14, 0},                 // the source of an exact distribution
      {-0.004, 0},
      {0.1 + 0.2, 0.3},
      {2.345, 2.35},  // 2.34500000000000019...
      {-2.345, -2.35},
      {0.125, 0.13},  // an exact tie
      {-0.125, -0.13},
      {1.005, 1},  // really 1.00499999999999989...
      {-0.005, -0.01},
      {1e12, 1e12},
  };
  // Exact comparison is right here: the result must be the very double that the decimal literal
  // gives.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const double rounded = round_cents(c.value);
    EXPECT_EQ(rounded, c.cents);
    // Checked apart, since -0.0 == 0 holds and the comparison above would let a minus zero pass.
    EXPECT_FALSE(std::signbit(rounded) && rounded == 0);
  }
}

TEST(RoundCents, LeavesWhatHoldsNoCentsAsItIs) {
  EXPECT_EQ(round_cents(1e300), 1e300);
  EXPECT_EQ(round_cents(-1e300), -1e300);
  EXPECT_TRUE(std::isinf(round_cents(std::numeric_limits<double>::infinity())));
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(round_cents(std::nan(""))));
}

}  // namespace
}  // namespace quor
