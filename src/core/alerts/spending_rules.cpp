// The rules over this month's figures: budgets, income against expenses, the lapse in record
// keeping, cash withdrawals and bank fees.
#include "core/alerts/alert_month.h"
#include "core/alerts/alert_texts.h"
#include "core/money/cents.h"

#include <cmath>

namespace quor {
namespace {

// A budget's spending: its category's on its card (on every card, and none, without one).
double spending_of(const Budget& budget, const AlertMonth& month) {
  // Adds up the matching (card, category) cells of the month. A budget tied to a card takes only
  // that card's cell for its category.
  double sum = 0;
  for (const auto& [cell, spent] : month.figures.spending) {
    const auto& [card, category] = cell;
    if (category == budget.category && (!budget.account_id || card == *budget.account_id))
      sum += spent;
  }
  // Rounding removes binary residue before the limit is compared: 0.1 + 0.2 sums to slightly more
  // than 0.3 and would otherwise count as over a limit of 0.3.
  return round_cents(sum);
}

}  // namespace

void add_budget_over_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const Budget& budget : in.budgets) {
    if (budget.monthly_limit > 0 && spending_of(budget, month) > budget.monthly_limit)
      out.push_back(budget_over_alert(budget, month.key));
  }
}

// Silent without income, where any expense would exceed it. The expenses total is compared by
// size, whatever its sign.
void add_expenses_exceed_income_alert(const AlertMonth& month, AlertList& out) {
  const double income = round_cents(month.figures.income);
  if (income > 0 && std::fabs(round_cents(month.figures.expenses)) > income)
    out.push_back(expenses_exceed_income_alert(month.key));
}

void add_budget_nearing_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const Budget& budget : in.budgets) {
    // Also keeps the division below away from zero.
    if (budget.monthly_limit <= 0) continue;
    const double spent = spending_of(budget, month);
    const double used = spent / budget.monthly_limit * 100;
    // With a limit of 100, spending of 80 qualifies and 79.99 does not; from 100 on this rule is
    // silent, so it never doubles the over-budget alert.
    if (used >= 80 && used < 100)
      out.push_back(budget_nearing_alert(budget, month.key, used, budget.monthly_limit - spent));
  }
}

// days_until is negative for the past, hence the sign change: a latest date of 13 May seen on 20
// May gives -7, which is 7 days and enough. A latest date in the future, or none, gives no alert.
void add_no_transactions_alert(const AlertMonth& month, AlertList& out) {
  if (!month.figures.latest_date) return;
  const std::optional<long long> days = month.days_until(*month.figures.latest_date);
  if (days && -*days >= 7) out.push_back(no_transactions_alert(month.key, -*days));
}

// Exactly 30 percent is not enough. The test on spent comes before the division it protects.
void add_atm_heavy_alert(const AlertMonth& month, AlertList& out) {
  const double cash = month.figures.cash;
  const double spent = month.figures.spent;
  if (cash > 0 && spent > 0 && cash / spent > 0.3)
    out.push_back(atm_heavy_alert(month.key, cash / spent * 100));
}

void add_fees_alert(const AlertMonth& month, AlertList& out) {
  if (month.figures.fees > 0) out.push_back(fees_this_month_alert(month.key, month.figures.fees));
}

}  // namespace quor
