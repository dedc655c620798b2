#include "core/alerts/alert_refresh.h"

#include "core/activity/dismissed_alerts.h"
#include "core/sqlite/query.h"

#include <set>

namespace quor {
namespace {

// The month's figures from its cells of `transaction_totals`, and its latest date from the
// date index: the frame refreshes the notifications on every page it shows, and reading the
// month's rows (8 000 at a million transactions) took 12 to 22 ms.
AlertMonthFigures month_figures(Connection& db, const std::string& month) {
  AlertMonthFigures figures;
  for_each_row(db,
               "SELECT account_key, category_key, typeof(category_key) = 'text', type = 'income',"
               " atm, fee, TOTAL(amount_sum), TOTAL(absolute_sum) FROM transaction_totals"
               " WHERE month = ? AND type IN ('income', 'expense') GROUP BY 1, 2, 4, 5, 6",
               {month}, [&](const Statement& cell) {
                 const double sum = cell.column_real(6);
                 if (cell.column_integer(3) != 0) {
                   figures.income += sum;
                   return;
                 }
                 const double size = cell.column_real(7);
                 figures.expenses += sum;
                 figures.spent += size;
                 if (cell.column_integer(4) != 0) figures.cash += size;
                 if (cell.column_integer(5) != 0) figures.fees += size;
                 if (cell.column_integer(4) == 0 && cell.column_integer(2) != 0)
                   figures.spending[{cell.column_integer(0), cell.column_text(1)}] += size;
               });
  // Every date of the month lies between its key and the key followed by the highest
  // character.
  const SqlValue latest = select_value(
      db, "SELECT MAX(date) FROM transactions WHERE date >= ?1 AND date < ?1 || char(1114111)",
      {month});
  if (const auto* date = std::get_if<std::string>(&latest)) figures.latest_date = *date;
  return figures;
}

}  // namespace

AlertInputs load_alert_inputs(Connection& db, const CivilDate& today) {
  AlertInputs inputs;
  inputs.month = month_figures(db, format_civil_date(today).substr(0, 7));
  inputs.budgets = list_budgets(db);
  inputs.recurring = list_recurring(db);
  inputs.cards = list_accounts_with_balances(db);
  inputs.goals = list_savings_goals(db);
  return inputs;
}

std::vector<AppAlert> refresh_alerts(Connection& db, const CivilDate& today) {
  std::vector<AppAlert> alerts = compute_alerts(load_alert_inputs(db, today), today);
  const std::vector<std::string> keys = list_dismissed_alert_keys(db);
  const std::set<std::string> dismissed(keys.begin(), keys.end());
  std::erase_if(alerts,
                [&dismissed](const AppAlert& alert) { return dismissed.contains(alert.key); });
  return alerts;
}

}  // namespace quor
