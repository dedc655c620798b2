// The rules over this month's transactions: budgets, income against expenses, the lapse in
// record keeping, cash withdrawals and bank fees.
#include "core/alerts/alert_month.h"
#include "core/alerts/alert_texts.h"
#include "core/money/cents.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace quor {
namespace {

bool is_expense(const Transaction& transaction) {
  return transaction.type == "expense";
}

// The sum of |amount| over this month's transactions that `counts`, in list order.
double absolute_sum(const AlertMonth& month,
                    const std::function<bool(const Transaction&)>& counts) {
  double sum = 0;
  for (const Transaction* transaction : month.transactions) {
    if (counts(*transaction)) sum += std::fabs(transaction->amount);
  }
  return round_cents(sum);
}

// A budget's spending: its category's expenses on its card (on every card without one); cash
// withdrawals are left out, bank fees count.
double spending_of(const Budget& budget, const AlertMonth& month) {
  return absolute_sum(month, [&budget](const Transaction& t) {
    return is_expense(t) && !t.is_atm && t.category == budget.category &&
           (!budget.account_id || t.account_id == budget.account_id);
  });
}

}  // namespace

void add_budget_over_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const Budget& budget : in.budgets) {
    if (budget.monthly_limit > 0 && spending_of(budget, month) > budget.monthly_limit)
      out.push_back(budget_over_alert(budget, month.key));
  }
}

void add_expenses_exceed_income_alert(const AlertMonth& month, AlertList& out) {
  double income = 0;
  double expenses = 0;
  for (const Transaction* transaction : month.transactions) {
    if (transaction->type == "income") income += transaction->amount;
    if (is_expense(*transaction)) expenses += transaction->amount;
  }
  income = round_cents(income);
  expenses = round_cents(expenses);
  if (income > 0 && std::fabs(expenses) > income)
    out.push_back(expenses_exceed_income_alert(month.key));
}

void add_budget_nearing_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out) {
  for (const Budget& budget : in.budgets) {
    if (budget.monthly_limit <= 0) continue;
    const double spent = spending_of(budget, month);
    const double used = spent / budget.monthly_limit * 100;
    if (used >= 80 && used < 100)
      out.push_back(budget_nearing_alert(budget, month.key, used, budget.monthly_limit - spent));
  }
}

void add_no_transactions_alert(const AlertMonth& month, AlertList& out) {
  if (month.transactions.empty()) return;
  const auto latest = std::max_element(
      month.transactions.begin(), month.transactions.end(),
      [](const Transaction* a, const Transaction* b) { return a->date < b->date; });
  const std::optional<long long> days = month.days_until((*latest)->date);
  if (days && -*days >= 7) out.push_back(no_transactions_alert(month.key, -*days));
}

void add_atm_heavy_alert(const AlertMonth& month, AlertList& out) {
  const double cash =
      absolute_sum(month, [](const Transaction& t) { return is_expense(t) && t.is_atm; });
  const double spent = absolute_sum(month, is_expense);
  if (cash > 0 && spent > 0 && cash / spent > 0.3)
    out.push_back(atm_heavy_alert(month.key, cash / spent * 100));
}

void add_fees_alert(const AlertMonth& month, AlertList& out) {
  const double fees =
      absolute_sum(month, [](const Transaction& t) { return is_expense(t) && t.is_fee; });
  if (fees > 0) out.push_back(fees_this_month_alert(month.key, fees));
}

}  // namespace quor
