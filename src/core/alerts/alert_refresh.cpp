#include "core/alerts/alert_refresh.h"

#include "core/activity/dismissed_alerts.h"

#include <set>

namespace quor {

AlertInputs load_alert_inputs(Connection& db, const CivilDate& today) {
  const CivilDate first{today.year, today.month, 1};
  const CivilDate last{today.year, today.month, days_in_month(today.year, today.month)};
  TransactionFilter this_month;
  this_month.from = format_civil_date(first);
  this_month.to = format_civil_date(last);
  AlertInputs inputs;
  inputs.transactions = list_transactions_page(db, std::nullopt, 0, this_month);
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
