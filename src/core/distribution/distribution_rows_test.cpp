#include "core/distribution/distribution_rows.h"

#include "core/distribution/distribution_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quor {
namespace {

using Rows = std::vector<DistributionRow>;

DistributionRow percent(std::int64_t card, std::string value) {
  return {card, ShareMode::percent, std::move(value)};
}

DistributionRow amount(std::int64_t card, std::string value) {
  return {card, ShareMode::amount, std::move(value)};
}

TEST(DistributionRows, FiguresOfABalance) {
  // Balance 1,000: A 30 % and B R200 take 300 and 200, half of it stays.
  DistributionFigures f = distribution_figures({percent(2, "30"), amount(3, "200")}, 1000, true);
  EXPECT_DOUBLE_EQ(f.rows[0].amount, 300);
  EXPECT_DOUBLE_EQ(f.rows[1].percent, 20);
  EXPECT_DOUBLE_EQ(f.total_percent, 50);
  EXPECT_DOUBLE_EQ(f.remaining_percent, 50);
  EXPECT_DOUBLE_EQ(f.total_moved, 500);
  EXPECT_TRUE(f.rows_ready);
  EXPECT_FALSE(f.full);

  // A row without a card counts in the sums but is never valid; without a source nothing moves.
  f = distribution_figures({percent(2, ""), {std::nullopt, ShareMode::percent, "40"}}, 1000, false);
  EXPECT_DOUBLE_EQ(f.total_percent, 40);
  EXPECT_DOUBLE_EQ(f.total_moved, 0);
  EXPECT_FALSE(f.rows[1].valid);
  EXPECT_FALSE(f.rows_ready);

  f = distribution_figures({percent(2, "60"), percent(3, "50")}, 1000, true);
  EXPECT_TRUE(f.over);
  EXPECT_TRUE(f.full);
  EXPECT_DOUBLE_EQ(f.remaining_percent, 0);
  EXPECT_FALSE(f.rows_ready);

  EXPECT_FALSE(distribution_figures({percent(2, "30"), percent(2, "20")}, 1000, true).rows_ready);
}

TEST(DistributionRows, SharesThatAddUpExactlyMakeAHundred) {
  // 30.01 / 100.02 and 70.01 / 100.02 add up to 100.00000000000001 in doubles.
  Rows rows = {amount(2, "30.01"), amount(3, "70.01")};
  DistributionFigures f = distribution_figures(rows, 100.02, true);
  EXPECT_FALSE(f.over);
  EXPECT_TRUE(f.full);
  EXPECT_TRUE(f.rows_ready);
  EXPECT_EQ(f.remaining_percent, 0);
  EXPECT_EQ(check_distribution_rows(rows, 100.02, "none", "large"), std::nullopt);
}

TEST(DistributionRows, TheModeButtonKeepsTheShare) {
  struct Case {
    ShareMode mode;
    double value;
    double base;
    double percent;
    double amount;
  };
  const Case cases[] = {
      {ShareMode::amount, 200, 1000, 20, 200},
      {ShareMode::percent, 20, 1000, 20, 200},
      {ShareMode::amount, 200, 0, 0, 200},  // no balance: no share in per cent
      {ShareMode::amount, 200, -50, 0, 200},
      {ShareMode::amount, 1500, 1000, 100, 1500},  // at most the whole base
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(distribution_percent(c.mode, c.value, c.base), c.percent) << c.value;
    EXPECT_DOUBLE_EQ(distribution_amount(c.mode, c.value, c.base), c.amount) << c.value;
  }
}

TEST(DistributionRows, ValuesAreReadAsTyped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    DistributionRow row;
    double value;
  };
  const Case cases[] = {
      {percent(2, " "), 0},
      {percent(2, "12,5"), 12.5},
      {percent(2, "-5"), nan},  // nor does a percentage
      {percent(2, "abc"), nan},
      {amount(2, "1 500,25"), 1500.25},  // the decimal comma of the money fields
      {amount(2, "-5"), nan},            // an amount takes no sign
      {amount(2, "2000000000000"), std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : cases) {
    double value = row_value(c.row);
    if (std::isnan(c.value))
      EXPECT_TRUE(std::isnan(value)) << c.row.value;
    else
      EXPECT_EQ(value, c.value) << c.row.value;
  }
}

Rows eleven_full_rows() {
  Rows rows;
  for (std::int64_t card = 2; card <= 12; ++card) rows.push_back(percent(card, "100"));
  return rows;
}

TEST(DistributionRows, ChecksInTheirOrder) {
  namespace texts = distribution_texts;
  struct Case {
    Rows rows;
    std::string refusal;
  };
  const Case cases[] = {
      {{}, "none"},
      {{percent(2, "10"), amount(2, "10")}, texts::kDestinationTwice},
      // A negative value is named before a percentage above 100.
      {{percent(2, "120"), percent(3, "-5")}, texts::kNegativeValue},
      {{percent(2, "abc")}, texts::kNegativeValue},
      // A percentage above 100 is named before the total.
      {{percent(2, "120"), percent(3, "50")}, texts::kPercentOutOfRange},
      {{amount(2, "1000.01")}, "large"},
      {{amount(2, "2000000000000")}, "Amount is too large."},
      {{percent(2, "60"), percent(3, "50")},
       "Percentages add up to 110% - keep them at 100% or less."},
      // The total reads as every figure does, thousands grouped.
      {eleven_full_rows(), "Percentages add up to 1\u00a0100% - keep them at 100% or less."},
      {{percent(2, "0"), percent(3, "")}, "no refusal"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check_distribution_rows(c.rows, 1000, "none", "large").value_or("no refusal"),
              c.refusal)
        << c.refusal;
}

}  // namespace
}  // namespace quor
