/*
 * Checks item costs and growth projections against worked figures, then the edges: blank or
 * unreadable input, ties, a second value of zero and refused arguments. Small builders fill in
 * only the fields a case is about, leaving the rest blank or at their defaults. Amounts are
 * compared to within half a cent, while ties, slot indexes and absent verdicts are compared
 * exactly.
 */
#include "core/comparison/account_growth.h"
#include "core/comparison/item_comparison.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor::tools {
namespace {

constexpr double kCent = 0.005;

// Sets no payment method, so it relies on the default of ComparisonItem. The term and rate stay
// blank too.
ComparisonItem cash(std::string price, std::string tax = "", std::string shipping = "",
                    std::string quantity = "") {
  ComparisonItem item;
  item.price = std::move(price);
  item.tax_percent = std::move(tax);
  item.shipping_cost = std::move(shipping);
  item.quantity = std::move(quantity);
  return item;
}

// Tax is fixed at 15 percent, which is where the 13.50 on a price of 90 in the tests comes from.
ComparisonItem instalment(std::string price, std::string rate, std::string term) {
  ComparisonItem item = cash(std::move(price), "15");
  item.payment_method = "installment";
  item.annual_rate = std::move(rate);
  item.term_months = std::move(term);
  return item;
}

TEST(ItemComparison, TheWorkedItemsAndThePerUnitSwap) {
  ComparisonItem a = cash("100", "15", "20");
  ComparisonItem b = instalment("90", "24", "12");
  ItemComparison c = compare_items(a, b);
  ASSERT_TRUE(c.a && c.b);
  // Side a is 100 + 15 tax + 20 shipping = 135. Side b is 90 + 13.50 tax + 12.12 finance = 115.62,
  // which leaves 19.38 between them.
  EXPECT_NEAR(c.a->total, 135, kCent);
  EXPECT_NEAR(c.b->total, 115.62, kCent);
  EXPECT_NEAR(c.b->finance_cost, 12.12, kCent);
  EXPECT_NEAR(c.b->tax_amount, 13.50, kCent);  // on the price, not the financed total
  EXPECT_EQ(c.cheaper, Side::b);
  EXPECT_FALSE(c.better_value);
  EXPECT_NEAR(c.difference, 19.38, kCent);
  EXPECT_NEAR(c.percent, 14.36, 0.01);  // over the larger total, 135

  // With quantities, a costs 135 / 2 = 67.50 a unit against 115.62 for b, so the better value
  // changes sides while the cheaper total stays with b.
  a.quantity = "2";
  b.quantity = "1";
  c = compare_items(a, b);
  EXPECT_NEAR(*c.a->per_unit, 67.50, kCent);
  EXPECT_NEAR(*c.b->per_unit, 115.62, kCent);
  EXPECT_EQ(c.cheaper, Side::b);
  EXPECT_EQ(c.better_value, Side::a);
}

TEST(ItemComparison, InstalmentsWithoutRateOrTermAreCash) {
  for (auto [rate, term] : {std::pair{"0", "12"}, {"24", ""}, {"", ""}}) {
    std::optional<ItemCost> cost = item_cost(instalment("90", rate, term));
    ASSERT_TRUE(cost) << rate << "/" << term;
    EXPECT_DOUBLE_EQ(cost->finance_cost, 0);
    EXPECT_DOUBLE_EQ(cost->total, 90 + 13.5);
  }
}

TEST(ItemComparison, NoCostWithoutAUsablePriceAndNoVerdictOnEqualTotals) {
  for (const char* price : {"", "0", ".", "abc"}) EXPECT_FALSE(item_cost(cash(price))) << price;
  // A blank tax counts as none, but one that cannot be read leaves the whole item without a cost.
  EXPECT_FALSE(item_cost(cash("10", "."))) << "an unreadable tax";

  // With only one side costed there is no verdict, and the difference is 0 rather than the full
  // 10.
  ItemComparison one_sided = compare_items(cash("10"), cash(""));
  EXPECT_FALSE(one_sided.cheaper);
  EXPECT_EQ(one_sided.difference, 0);

  // Same total, different quantities: no cheaper side, but a better value per unit.
  ItemComparison even = compare_items(cash("50", "", "", "2"), cash("50", "", "", "5"));
  EXPECT_FALSE(even.cheaper);
  EXPECT_EQ(even.better_value, Side::b);
  EXPECT_EQ(even.percent, 0);
}

// The values are given by position, so this order must follow the fields of GrowthSlot; the name
// comes first and is left blank.
GrowthSlot slot(std::string balance, std::string rate, std::string freq = "monthly",
                std::string contribution = "", std::string type = "compound") {
  return {"",
          std::move(balance),
          std::move(rate),
          std::move(type),
          std::move(freq),
          std::move(contribution)};
}

TEST(AccountGrowth, TheTwoTemporaryCards) {
  std::optional<GrowthProjection> p =
      growth_projection({slot("10000", "10"), slot("20000", "5")}, 10);
  ASSERT_TRUE(p);
  ASSERT_EQ(p->rows.size(), 6u);
  const GrowthRow& ten = p->rows.back();
  EXPECT_EQ(ten.label, "10 years");
  // 10000 at 10 percent compounded monthly is 10000 * (1 + 0.10 / 12)^120 = 27070.41.
  EXPECT_NEAR(ten.values[0], 27070.41, kCent);
  EXPECT_NEAR(ten.values[1], 32940.19, kCent);
  EXPECT_NEAR(ten.gains[1], 12940.19, kCent);
  // The second holds the highest value at every checkpoint, from one month on.
  for (const GrowthRow& row : p->rows)
    EXPECT_EQ(row.best, std::vector<std::size_t>{1}) << row.label;
  EXPECT_EQ(p->best, std::vector<std::size_t>{1});

  ASSERT_TRUE(p->why);
  EXPECT_EQ(p->why->best.slot, 1u);
  EXPECT_EQ(p->why->second.slot, 0u);
  EXPECT_NEAR(p->why->difference, 5869.78, kCent);
  EXPECT_NEAR(*p->why->percent, 5869.78 / 27070.41 * 100, 0.001);
  // The winner has the lower rate, 5 - 10 = -5, and the smaller gain, by 4130.22. It leads only
  // through its larger starting balance, so both differences must keep their sign.
  EXPECT_DOUBLE_EQ(p->why->rate_difference, -5);
  EXPECT_NEAR(p->why->gain_difference, 12940.19 - 17070.41, kCent);
}

TEST(AccountGrowth, TiesAndASecondAtZero) {
  // A blank rate reads as 0, so the first and third slots both stay at 100 and tie, while the
  // blank middle slot is worth 0. The runner-up is therefore slot 2, not slot 1.
  std::optional<GrowthProjection> p =
      growth_projection({slot("100", "0"), slot("", ""), slot("100", "")}, 1);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->best, (std::vector<std::size_t>{0, 2}));
  EXPECT_EQ(p->why->best.slot, 0u);
  EXPECT_EQ(p->why->second.slot, 2u);
  EXPECT_EQ(p->why->difference, 0);

  // Percent is over the second's value; none when that is 0 ("∞" on the page).
  p = growth_projection({slot("100", "5"), slot("", "")}, 5);
  EXPECT_FALSE(p->why->percent);
  // The chart's labels: names in title case, "Untitled" for a blank one.
  GrowthSlot named = slot("100", "5");
  // The uneven spaces check that the label is trimmed and its inner gaps reduced to one.
  named.name = "  fnb   savings ";
  std::optional<GrowthProjection> pair = growth_projection({named, slot("", "")}, 1);
  EXPECT_EQ(pair->labels, (std::vector<std::string>{"Fnb Savings", "Untitled"}));
  // One slot projects but explains nothing.
  EXPECT_FALSE(growth_projection({slot("100", "5")}, 1)->why);
}

TEST(AccountGrowth, AMonthlyContributionAddsTwelveAYearWhateverTheFrequency) {
  for (const char* freq : {"daily", "monthly", "annually"}) {
    for (const char* type : {"compound", "simple"}) {
      // At a rate of 0 only contributions add to the balance, so every frequency and mode must
      // agree: 12 * 100 a year gives 2200 after one year and 11000 after... ten years' 12000 gives
      // 13000.
      std::optional<GrowthProjection> p =
          growth_projection({slot("1000", "0", freq, "100", type), slot("", "")}, 5);
      ASSERT_TRUE(p);
      // Rows hold every period whatever horizon is selected, so indexes 3 and 5 can be read
      // although the call asked for 5 years.
      EXPECT_NEAR(p->rows[3].values[0], 1000 + 1200, 1e-6) << freq << " " << type << ", 1 year";
      EXPECT_NEAR(p->rows[5].values[0], 1000 + 12000, 1e-6) << freq << " " << type << ", 10 years";
    }
  }
  EXPECT_DOUBLE_EQ(contribution_per_period(365, finance::Compounding::daily), 12);
}

TEST(AccountGrowth, RefusesWhatThePageNeverSends) {
  // Each call breaks one rule only: five slots against a maximum of four, a horizon of 2 years,
  // and a frequency that is not known.
  std::vector<GrowthSlot> five(5, slot("1", "1"));
  EXPECT_THROW(growth_projection(five, 1), std::invalid_argument);
  EXPECT_THROW(growth_projection({slot("1", "1")}, 2), std::invalid_argument);
  EXPECT_THROW(growth_projection({slot("1", "1", "weekly")}, 1), std::invalid_argument);
}

}  // namespace
}  // namespace quor::tools
