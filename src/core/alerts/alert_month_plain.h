/*
 * Sums transactions into the figures the rules read; the refresh test compares the SQL figures
 * with it, and the rules test feeds its result to compute_alerts.
 */
#pragma once

// For the tests: the month's figures summed plainly, row by row, as their definitions read.

#include "core/alerts/alert_rules.h"
#include "core/ledger/ledger_transactions.h"

#include <algorithm>
#include <cmath>

namespace quor::testing {

inline AlertMonthFigures month_figures_of(const std::vector<Transaction>& rows,
                                          const std::string& month) {
  AlertMonthFigures figures;
  for (const Transaction& t : rows) {
    if (!t.date.starts_with(month)) continue;
    // ISO dates order as text, so rows may come in any order.
    if (!figures.latest_date || t.date > *figures.latest_date) figures.latest_date = t.date;
    if (t.type == "income") figures.income += t.amount;
    if (t.type != "expense") continue;
    figures.expenses += t.amount;
    figures.spent += std::fabs(t.amount);
    if (t.is_atm) figures.cash += std::fabs(t.amount);
    if (t.is_fee) figures.fees += std::fabs(t.amount);
    // Key 0 stands for no card, matching account_key in the SQL figures.
    if (!t.is_atm && t.category)
      figures.spending[{t.account_id.value_or(0), *t.category}] += std::fabs(t.amount);
  }
  return figures;
}

}  // namespace quor::testing
