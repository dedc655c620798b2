#pragma once

#include "core/alerts/alert_rules.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// What every rule shares: today, this month's key and this month's figures.
struct AlertMonth {
  CivilDate today;
  std::string key;  // "YYYY-MM"
  const AlertMonthFigures& figures;

  // Whole calendar days from today to `date` (negative when past); nullopt when the text is
  // not a date.
  std::optional<long long> days_until(std::string_view date) const;
};

using AlertList = std::vector<AppAlert>;

// The rules, in the order they apply; each appends its alerts to `out`.
void add_budget_over_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_expenses_exceed_income_alert(const AlertMonth& month, AlertList& out);
void add_bill_due_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_card_expiry_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_loyalty_expiry_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_budget_nearing_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_overdraft_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_min_payment_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_credit_util_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_goal_deadline_alerts(const AlertInputs& in, const AlertMonth& month, AlertList& out);
void add_no_transactions_alert(const AlertMonth& month, AlertList& out);
void add_atm_heavy_alert(const AlertMonth& month, AlertList& out);
void add_fees_alert(const AlertMonth& month, AlertList& out);

}  // namespace quor
