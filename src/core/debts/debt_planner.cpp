/*
 * Turns the cards that owe money into debts, has the finance library simulate both payoff
 * strategies, and derives savings, target extras and chart lines from the results. debt_planner
 * reads the currency and the cards from the database and hands the debts to plan_debts, which
 * works on values alone. There the strategy and both plans are filled in first, because chosen()
 * picks between them and the working gain and the chart build on that pick.
 */
#include "core/debts/debt_planner.h"

#include "core/debts/payoff_texts.h"
#include "core/finance/interest.h"
#include "core/money/cents.h"
#include "core/sqlite/transaction.h"
#include "core/store/settings.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

using finance::PayoffPlan;

std::vector<finance::DebtEntry> entries(const std::vector<Debt>& debts) {
  std::vector<finance::DebtEntry> out;
  for (const Debt& debt : debts)
    out.push_back({std::to_string(debt.id), debt.balance, debt.rate, debt.min_payment});
  return out;
}

// The totals of months 0 to `last` at most.
std::vector<double> totals(const PayoffPlan& plan, std::size_t last) {
  std::vector<double> values;
  // Both limits count: a plan that ends before `last` gives a shorter line and is not padded.
  for (std::size_t month = 0; month < plan.timeline.size() && month <= last; ++month)
    values.push_back(plan.timeline[month].total);
  return values;
}

// Holds the debts converted once for all simulations of one question. It keeps a reference to the
// question, which must outlive it.
class Planner {
 public:
  Planner(const std::vector<Debt>& debts, const PlannerQuestion& question)
      : entries_(entries(debts)), question_(question) {}

  PayoffPlan plan(PayoffStrategy strategy) const {
    return finance::debt_payoff_plan(entries_, question_.extra, strategy_name(strategy));
  }

  PayoffPlan plan_with(const std::vector<finance::PayoffEvent>& events) const {
    return finance::debt_payoff_plan_with_events(entries_, question_.extra,
                                                 strategy_name(question_.strategy), events);
  }

  std::optional<PayoffChart> chart(const PayoffPlan& chosen,
                                   const std::optional<WorkingPlan>& working) const {
    // The timeline starts at month 0, so a single point means no month was simulated and there is
    // no line to draw.
    if (chosen.timeline.size() < 2) return std::nullopt;
    // An index, not a count: 22 points give 21 and so 22 labels, while a plan of 600 months stops
    // at 120 with 121 labels.
    const std::size_t last = std::min<std::size_t>(chosen.timeline.size() - 1, kChartMonths);
    PayoffChart chart;
    for (std::size_t month = 0; month <= last; ++month)
      chart.labels.push_back(format_month_label(static_cast<int>(month)));
    chart.current = totals(chosen, last);
    if (working && working->plan.timeline.size() >= 2) chart.working = totals(working->plan, last);
    for (const PayoffScenario& scenario : question_.scenarios) {
      if (!scenario.enabled || scenario.events.empty()) continue;
      // Each scenario is simulated with the question's strategy and extra and its own events; the
      // working events play no part.
      PayoffPlan plan = plan_with(scenario.events);
      if (plan.timeline.size() >= 2)
        chart.scenarios.push_back({scenario.name, scenario.color, totals(plan, last)});
    }
    return chart;
  }

 private:
  std::vector<finance::DebtEntry> entries_;
  const PlannerQuestion& question_;
};

}  // namespace

std::string_view strategy_name(PayoffStrategy strategy) {
  return strategy == PayoffStrategy::snowball ? "snowball" : "avalanche";
}

std::vector<Debt> debts_from_cards(const std::vector<AccountWithBalance>& cards) {
  std::vector<Debt> debts;
  for (const AccountWithBalance& card : cards) {
    // The negated test drops a NaN balance as well as zero and positive ones.
    if (card.hidden || !(card.balance < 0)) continue;
    double minimum = card.min_payment_amount.value_or(card.credit_monthly_payment.value_or(0));
    debts.push_back(
        {card.id, card.name, std::fabs(card.balance), card.interest_rate.value_or(0), minimum});
  }
  return debts;
}

// Base less better, so 21 months against 8 gives 13, and a slower plan gives a negative number.
PlanGain plan_gain(const PayoffPlan& base, const PayoffPlan& better) {
  return {base.total_months - better.total_months, base.total_interest - better.total_interest};
}

// The reference points into this DebtPlan and is good only as long as it lives.
const PayoffPlan& DebtPlan::chosen() const {
  return strategy == PayoffStrategy::snowball ? snowball : avalanche;
}

// Works on sums, so a minimum above its own instalment helps the other debts. At no interest over
// 60 months, 1200 and 2400 need 20 and 40; a minimum of 60 on the first alone covers both, and the
// result is 0.
double extra_needed_for_target(const std::vector<Debt>& debts, int months) {
  if (months <= 0 || debts.empty()) return 0;
  double instalments = 0, minimums = 0;
  for (const Debt& debt : debts) {
    instalments += finance::loan_payment(debt.balance, debt.rate, months);
    minimums += debt.min_payment;
  }
  return std::max(0.0, instalments - minimums);
}

DebtPlan plan_debts(std::vector<Debt> debts, const PlannerQuestion& question) {
  DebtPlan out;
  for (const Debt& debt : debts) {
    out.total_owed += debt.balance;
    out.total_minimums += debt.min_payment;
    // Holds the sum of rate times balance until the division below: 1000 at 18 and 1000 at 0 give
    // 18000, then 9.
    out.average_rate += debt.rate * debt.balance;
  }
  out.total_owed = round_cents(out.total_owed);
  out.total_minimums = round_cents(out.total_minimums);
  out.average_rate = out.total_owed > 0 ? out.average_rate / out.total_owed : 0;
  out.extra = question.extra;
  out.monthly_outflow = out.total_minimums + out.extra;
  out.strategy = question.strategy;
  const Planner planner(debts, question);
  out.snowball = planner.plan(PayoffStrategy::snowball);
  out.avalanche = planner.plan(PayoffStrategy::avalanche);
  const bool snowball = question.strategy == PayoffStrategy::snowball;
  out.saved =
      snowball ? plan_gain(out.avalanche, out.snowball) : plan_gain(out.snowball, out.avalanche);
  if (!question.working_events.empty()) {
    // The gain is taken before the plan is moved into the result, since a moved-from plan could no
    // longer be compared.
    PayoffPlan working = planner.plan_with(question.working_events);
    PlanGain gain = plan_gain(out.chosen(), working);
    out.working = WorkingPlan{std::move(working), gain};
  }
  for (int months : TARGET_PAYOFF_MONTHS)
    out.targets.push_back(
        {months, target_payoff_label(months), extra_needed_for_target(debts, months)});
  out.chart = planner.chart(out.chosen(), out.working);
  // Moved last, because the targets above still read the debts.
  out.debts = std::move(debts);
  return out;
}

DebtPlan debt_planner(Connection& db, const PlannerQuestion& question) {
  // One read transaction makes the currency and the cards come from the same state of the
  // database; the simulations run after it has ended.
  auto [currency, cards] = with_read_transaction(db, [&] {
    return std::pair{get_setting(db, "currency").value_or("ZAR"), list_accounts_with_balances(db)};
  });
  DebtPlan plan = plan_debts(debts_from_cards(cards), question);
  plan.currency = std::move(currency);
  return plan;
}

}  // namespace quor
