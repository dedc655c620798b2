/*
 * Decides whether a saved expense has brought its category's budget close to or over its monthly
 * limit, and words the warning. The expense's month is checked first, then one budget is picked,
 * its spending is summed from the transactions table, and the share of the limit selects the text.
 * Nothing is written to the database.
 */
#include "core/finance/budget_warning.h"

#include "core/data/budgets.h"
#include "core/data/money_format.h"
#include "core/data/query.h"

#include <cmath>
#include <variant>

namespace quor::finance {
namespace {

// The first match wins, even if a later budget fits the card more closely. An expense without an
// account can match only budgets for all cards. Limits of 0 or less are passed over, which also
// keeps the caller's division by the limit valid.
std::optional<Budget> budget_for(Connection& db, std::optional<std::int64_t> account_id,
                                 const std::string& category) {
  for (const Budget& budget : list_budgets(db)) {
    if (budget.category != category || budget.monthly_limit <= 0) continue;
    if (!budget.account_id || budget.account_id == account_id) return budget;
  }
  return std::nullopt;
}

// This month's spending of the budget's category on its card (or every visible card): expenses
// that are no cash withdrawals, as positive money.
double spent_in_month(Connection& db, const Budget& budget, const std::string& month) {
  // Expenses are stored negative, hence the minus. The left join keeps transactions without an
  // account, which count as visible. A null third parameter lifts the restriction to one card, and
  // the outer COALESCE turns a month without rows into 0.
  SqlValue total = select_value(
      db,
      "SELECT COALESCE(SUM(-t.amount), 0) FROM transactions t "
      "LEFT JOIN accounts a ON a.id = t.account_id "
      "WHERE t.type = 'expense' AND t.is_atm = 0 AND t.category = ?1 "
      "AND substr(t.date, 1, 7) = ?2 AND COALESCE(a.hidden, 0) = 0 "
      "AND (?3 IS NULL OR t.account_id = ?3)",
      {budget.category, month, budget.account_id ? SqlValue(*budget.account_id) : SqlValue()});
  // SQLite gives a sum of whole numbers as an integer and any other as a real, so both kinds are
  // read.
  if (const double* real = std::get_if<double>(&total)) return *real;
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&total))
    return static_cast<double>(*whole);
  return 0;
}

}  // namespace

std::optional<std::string> budget_warning_after_expense(Connection& db, const std::string& date,
                                                        std::optional<std::int64_t> account_id,
                                                        const std::string& category,
                                                        const std::string& month,
                                                        const std::string& currency) {
  if (date.substr(0, 7) != month) return std::nullopt;
  std::optional<Budget> budget = budget_for(db, account_id, category);
  if (!budget) return std::nullopt;
  double spent = spent_in_month(db, *budget, month);
  double pct = spent / budget->monthly_limit * 100;
  // Exactly 100% already counts as exceeded, with 0 over.
  if (pct >= 100)
    return category + " budget exceeded \u2014 " +
           format_money(spent - budget->monthly_limit, currency) + " over";
  // The threshold is tested on the unrounded share, so 79.9% gives no warning; only the printed
  // figure is rounded, 80.5 to 81.
  if (pct >= 80)
    return category + " at " + std::to_string(static_cast<long long>(std::floor(pct + 0.5))) +
           "% of budget \u2014 " + format_money(budget->monthly_limit - spent, currency) + " left";
  return std::nullopt;
}

}  // namespace quor::finance
