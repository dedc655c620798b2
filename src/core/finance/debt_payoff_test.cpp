/*
 * Runs the month-by-month payoff simulation on a few small debts and pins the payoff order, the
 * payoff months, the balances and the totals. The helpers build one what-if event of a given type,
 * and the event tests feed these to the simulation, in several cases beside a plain run of the
 * same debts for comparison. timeline[0] is the starting state, so timeline[n] is the end of month
 * n and a plan of 21 months has 22 points.
 */
#include "core/finance/debt_payoff.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor::finance {
namespace {

// The smallest balance (debt 2) and the highest rate (debt 3) are different debts, so the two
// strategies give different orders. The monthly rates are 1, 2 and 2.5 percent.
const std::vector<DebtEntry> kDebts = {
    {"1", 5000, 12, 150},
    {"2", 300, 24, 100},
    {"3", 2000, 30, 100},
};

using Months = std::map<std::string, int>;

// Leaves the fields that belong to the type empty, so a bare call makes an incomplete event.
PayoffEvent event(const char* type, std::optional<double> month) {
  PayoffEvent e;
  e.type = type;
  e.month = month;
  return e;
}

PayoffEvent lump_sum(double month, const char* debt, double amount) {
  PayoffEvent e = event("lump-sum", month);
  e.lump_debt_id = debt;
  e.lump_amount = amount;
  return e;
}

PayoffEvent rate_change(std::optional<double> month, const char* debt, double rate) {
  PayoffEvent e = event("rate-change", month);
  e.debt_id = debt;
  e.new_rate = rate;
  return e;
}

PayoffEvent salary_increase(double month, double extra) {
  PayoffEvent e = event("salary-increase", month);
  e.new_extra_payment = extra;
  return e;
}

TEST(DebtPayoffPlan, SnowballPaysTheSmallestBalanceFirst) {
  PayoffPlan plan = debt_payoff_plan(kDebts, 200, "snowball");
  EXPECT_EQ(plan.order, (std::vector<std::string>{"2", "3", "1"}));
  // Debt 2 grows to 306 in month 1 and pays 100 + 200, which leaves 6 for month 2.
  EXPECT_EQ(plan.paid_off_month, (Months{{"1", 21}, {"2", 2}, {"3", 9}}));
  EXPECT_EQ(plan.total_months, 21);
  ASSERT_EQ(plan.timeline.size(), 22u);
  EXPECT_EQ(plan.timeline[0].total, 7300);
  EXPECT_EQ(plan.timeline[0].total_interest, 0);
  EXPECT_EQ(plan.timeline.back().total, 0);
  EXPECT_DOUBLE_EQ(plan.total_paid, 7300 + plan.total_interest);
  EXPECT_DOUBLE_EQ(plan.timeline.back().total_interest, plan.total_interest);
}

TEST(DebtPayoffPlan, AvalancheKeepsTheExtraOnTheHighestRate) {
  // The minimum of a cleared debt does not join the extra. Debt 3 gets 300 a month and lasts until
  // month 8; with the 100 of debt 2 added from month 5 it would be gone in month 7.
  PayoffPlan plan = debt_payoff_plan(kDebts, 200, "avalanche");
  EXPECT_EQ(plan.order, (std::vector<std::string>{"3", "2", "1"}));
  // Debt 2 is cleared by its own minimums while the extra still goes to debt 3.
  EXPECT_EQ(plan.paid_off_month, (Months{{"1", 21}, {"2", 4}, {"3", 8}}));
  EXPECT_EQ(plan.total_months, 21);
}

TEST(DebtPayoffPlan, InterestFirstThenMinimumsThenTheExtra) {
  PayoffPlan plan = debt_payoff_plan({{"a", 1000, 12, 100}, {"b", 1000, 24, 50}}, 30, "avalanche");
  const auto& month1 = plan.timeline[1].balances;
  EXPECT_NEAR(month1.at("a"), 1000 + 10 - 100, 1e-9);
  EXPECT_NEAR(month1.at("b"), 1000 + 20 - 50 - 30, 1e-9);
  EXPECT_NEAR(plan.timeline[1].total_interest, 30, 1e-9);
}

TEST(DebtPayoffPlan, MinimumsBelowTheInterestRunToTheCap) {
  // Debt a gains 20 interest in the first month against a payment of 10, and the 5 paid on b just
  // covers its interest, so neither ends. Both still get the cap as payoff month; the last
  // timeline total tells such a run from a finished one.
  PayoffPlan plan = debt_payoff_plan({{"a", 1000, 24, 10}, {"b", 500, 12, 5}}, 0, "snowball");
  EXPECT_EQ(plan.total_months, 600);
  EXPECT_EQ(plan.timeline.size(), 601u);
  EXPECT_EQ(plan.paid_off_month, (Months{{"a", 600}, {"b", 600}}));
  EXPECT_GT(plan.timeline.back().total, 1500);
  EXPECT_DOUBLE_EQ(plan.total_paid, 1500 + plan.total_interest);
}

TEST(DebtPayoffPlan, EmptyListAndSharedIds) {
  PayoffPlan empty = debt_payoff_plan({}, 500, "snowball");
  EXPECT_TRUE(empty.order.empty());
  EXPECT_TRUE(empty.timeline.empty());
  EXPECT_TRUE(empty.paid_off_month.empty());
  EXPECT_EQ(empty.total_months, 0);
  EXPECT_EQ(empty.total_paid, 0);
  // Every map of the plan is keyed by id, so two debts with one id would overwrite each other.
  EXPECT_THROW(debt_payoff_plan({{"x", 10, 0, 1}, {"x", 20, 0, 1}}, 0, "snowball"),
               std::invalid_argument);
}

TEST(DebtPayoffPlanWithEvents, LumpSumClearsADebtEarly) {
  PayoffPlan plan =
      debt_payoff_plan_with_events(kDebts, 200, "avalanche", {lump_sum(3, "1", 4000)});
  // The 4000 brings debt 1 below 700 in month 3. Its own minimum of 150 then ends it in month 8,
  // the month in which the extra finishes debt 3.
  EXPECT_EQ(plan.paid_off_month.at("1"), 8);
  EXPECT_EQ(plan.paid_off_month.at("3"), 8);
  EXPECT_EQ(plan.total_months, 8);
}

TEST(DebtPayoffPlanWithEvents, SalaryIncreaseTakesEffectTheMonthAfter) {
  PayoffPlan base = debt_payoff_plan(kDebts, 200, "avalanche");
  PayoffPlan raised =
      debt_payoff_plan_with_events(kDebts, 200, "avalanche", {salary_increase(2, 1000)});
  EXPECT_DOUBLE_EQ(raised.timeline[2].total, base.timeline[2].total);
  // The new extra replaces the old one: 800 more on debt 3 in month 3.
  EXPECT_NEAR(raised.timeline[3].total, base.timeline[3].total - 800, 1e-9);
}

TEST(DebtPayoffPlanWithEvents, RateChangeLeavesTheOrderAlone) {
  std::vector<DebtEntry> debts = {{"a", 1000, 0, 100}, {"b", 1000, 10, 100}};
  // From month 3 debt a has the higher rate, 12 against 10, yet the extra of 50 stays on b. Were
  // the order sorted again, a would end month 3 at 658 and not at 708.
  PayoffPlan plan = debt_payoff_plan_with_events(debts, 50, "avalanche", {rate_change(2, "a", 12)});
  EXPECT_EQ(plan.order, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(plan.timeline[2].balances.at("a"), 800);
  EXPECT_NEAR(plan.timeline[3].balances.at("a"), 800 + 8 - 100, 1e-9);
}

TEST(DebtPayoffPlanWithEvents, UnusableEventsChangeNothing) {
  PayoffPlan base = debt_payoff_plan(kDebts, 200, "snowball");
  // The 99 percent rate and the 5000, the whole starting balance of debt 1, are large enough to
  // show in the results if such an event were applied.
  const std::vector<PayoffEvent> useless = {
      rate_change(std::nullopt, "1", 99), rate_change(2.5, "1", 99),    rate_change(-1, "1", 99),
      rate_change(1, "unknown", 99),      lump_sum(2, "unknown", 5000), lump_sum(0, "1", 5000),
      event("salary-increase", 1),        event("holiday", 1),
  };
  PayoffPlan plan = debt_payoff_plan_with_events(kDebts, 200, "snowball", useless);
  EXPECT_EQ(plan.paid_off_month, base.paid_off_month);
  EXPECT_DOUBLE_EQ(plan.total_interest, base.total_interest);

  // A broken event does not stop a good one of the same month.
  std::vector<PayoffEvent> mixed = useless;
  mixed.push_back(lump_sum(1, "1", 4000));
  PayoffPlan with_lump = debt_payoff_plan_with_events(kDebts, 200, "snowball", mixed);
  EXPECT_LT(with_lump.total_months, base.total_months);
}

}  // namespace
}  // namespace quor::finance
