/*
 * Looks up the budget an expense falls under, sums that budget's spending for a month in SQL and
 * turns the result into a warning text. The warning path checks the date, finds the budget and
 * measures it, and ends without a text as soon as one step gives no reason to warn. Nothing is
 * kept between calls: the figures are read from the database each time, so an expense has to be
 * stored before it can count.
 */
#include "core/budgets/budget_warning.h"

#include "core/money/cents.h"
#include "core/money/money_format.h"
#include "core/sqlite/query.h"
#include "core/sqlite/text_range.h"

#include <cmath>
#include <variant>

namespace quor::finance {
namespace {

// Skipping limits of 0 or less also keeps the later division by monthly_limit away from zero.
std::optional<Budget> budget_for(Connection& db, std::optional<std::int64_t> account_id,
                                 const std::string& category) {
  for (const Budget& budget : list_budgets(db)) {
    if (budget.category != category || budget.monthly_limit <= 0) continue;
    // An all-cards budget fits any expense, even ahead of a card's own budget if it is listed
    // first; an expense without a card fits no card budget.
    if (!budget.account_id || budget.account_id == account_id) return budget;
  }
  return std::nullopt;
}

}  // namespace

double spent_this_month(Connection& db, const Budget& budget, const std::string& month,
                        const DashboardScope& scope) {
  // With neither card set, ?4 is bound as null and the last condition lets every card through.
  std::optional<std::int64_t> card =
      budget.account_id ? budget.account_id : scope.selected_account_id;
  // A row whose card is gone has a card that is in no scope, unlike a row that never had one.
  SqlValue total = select_value(
      db,
      "SELECT COALESCE(SUM(ABS(t.amount)), 0) FROM transactions t "
      "LEFT JOIN accounts a ON a.id = t.account_id "
      "WHERE t.type = 'expense' AND t.is_atm = 0 AND t.category = ?1 "
      "AND t.date >= ?2 AND t.date < ?5 "
      "AND (t.account_id IS NULL OR (a.hidden = 0 AND (?3 = 'all' OR a.segment = ?3))) "
      "AND (?4 IS NULL OR t.account_id = ?4)",
      {budget.category, month, scope.segment, card ? SqlValue(*card) : SqlValue(),
       prefix_end(month)});
  // SQLite sums real amounts to a double, but the COALESCE fallback for no rows is the integer 0,
  // so both types occur.
  if (const double* real = std::get_if<double>(&total)) return round_cents(*real);
  if (const std::int64_t* whole = std::get_if<std::int64_t>(&total))
    return static_cast<double>(*whole);
  return 0;
}

std::optional<std::string> budget_warning_after_expense(Connection& db, const std::string& date,
                                                        std::optional<std::int64_t> account_id,
                                                        const std::string& category,
                                                        const std::string& month,
                                                        const std::string& currency,
                                                        const DashboardScope& scope) {
  if (date.substr(0, 7) != month) return std::nullopt;
  std::optional<Budget> budget = budget_for(db, account_id, category);
  if (!budget) return std::nullopt;
  double spent = spent_this_month(db, *budget, month, scope);
  double pct = spent / budget->monthly_limit * 100;
  // The unrounded percentage is compared: 996 of 1000 is 99.6, which stays below this branch and
  // is shown as "at 100%" with 4.00 left.
  if (pct >= 100)
    return category + " budget exceeded \u2014 " +
           format_money(spent - budget->monthly_limit, currency) + " over";
  if (pct >= 80)
    return category + " at " + std::to_string(static_cast<long long>(std::floor(pct + 0.5))) +
           "% of budget \u2014 " + format_money(budget->monthly_limit - spent, currency) + " left";
  return std::nullopt;
}

}  // namespace quor::finance
