/*
 * Runs the rules one after another over a shared AlertMonth, so the order of the calls is the
 * order of the returned alerts.
 */
#include "core/alerts/alert_rules.h"

#include "core/alerts/alert_month.h"

namespace quor {

std::optional<long long> AlertMonth::days_until(std::string_view date) const {
  std::optional<CivilDate> day = parse_civil_date(date);
  if (!day) return std::nullopt;
  // For 2026-05-15, the date 2026-05-18 gives 3 and 2026-05-14 gives -1.
  return day_number(*day) - day_number(today);
}

std::vector<AppAlert> compute_alerts(const AlertInputs& inputs, const CivilDate& today) {
  // The month holds a reference to inputs.month, so it must not outlive this call.
  const AlertMonth month{today, format_civil_date(today).substr(0, 7), inputs.month};
  AlertList out;
  add_budget_over_alerts(inputs, month, out);
  add_expenses_exceed_income_alert(month, out);
  add_bill_due_alerts(inputs, month, out);
  add_card_expiry_alerts(inputs, month, out);
  add_loyalty_expiry_alerts(inputs, month, out);
  add_budget_nearing_alerts(inputs, month, out);
  add_overdraft_alerts(inputs, month, out);
  add_min_payment_alerts(inputs, month, out);
  add_credit_util_alerts(inputs, month, out);
  add_goal_deadline_alerts(inputs, month, out);
  add_no_transactions_alert(month, out);
  add_atm_heavy_alert(month, out);
  add_fees_alert(month, out);
  return out;
}

}  // namespace quor
