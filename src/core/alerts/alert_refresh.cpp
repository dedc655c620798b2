#include "core/alerts/alert_refresh.h"

#include "core/activity/dismissed_alerts.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

#include <set>

namespace quor {
namespace {

// The month's rows with only the fields the rules read: the frame refreshes the notifications
// on every page it shows, and a month of a million-row ledger (8 000 rows) read whole took
// 30 ms.
std::vector<Transaction> month_rows(Connection& db, const CivilDate& first, const CivilDate& last) {
  std::vector<Transaction> rows;
  for_each_row(db,
               "SELECT date, type, amount, is_atm, is_fee, category, account_id FROM transactions"
               " WHERE date >= ? AND date <= ? ORDER BY date DESC, id DESC",
               {format_civil_date(first), format_civil_date(last)}, [&](const Statement& row) {
                 Transaction t;
                 t.date = row.column_text(0);
                 t.type = row.column_text(1);
                 t.amount = row.column_real(2);
                 t.is_atm = flag(row, 3);
                 t.is_fee = flag(row, 4);
                 t.category = text_or_null(row, 5);
                 t.account_id = integer_or_null(row, 6);
                 rows.push_back(std::move(t));
               });
  return rows;
}

}  // namespace

AlertInputs load_alert_inputs(Connection& db, const CivilDate& today) {
  const CivilDate first{today.year, today.month, 1};
  const CivilDate last{today.year, today.month, days_in_month(today.year, today.month)};
  AlertInputs inputs;
  inputs.transactions = month_rows(db, first, last);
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
