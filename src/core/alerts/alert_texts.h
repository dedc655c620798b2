#pragma once

#include "core/alerts/app_alert.h"
#include "core/budgets/budgets.h"
#include "core/goals/savings_goals.h"
#include "core/ledger/ledger_accounts.h"
#include "core/recurring/recurring.h"

#include <string>

namespace quor {

// Every notification's key, severity, texts and link, one builder per kind in the order the
// rules apply. `month` is "YYYY-MM"; day counts are whole calendar days from today (negative
// when past); amounts and percentages arrive unrounded and are rounded and written here.

AppAlert budget_over_alert(const Budget& budget, const std::string& month);
AppAlert expenses_exceed_income_alert(const std::string& month);
AppAlert bill_due_alert(const RecurringTransaction& item, long long days);
AppAlert card_expiry_alert(const Account& card, long long days);
AppAlert loyalty_expiry_alert(const Account& card, long long days);
AppAlert budget_nearing_alert(const Budget& budget, const std::string& month, double percent,
                              double left);
AppAlert overdraft_exceeded_alert(const Account& card, const std::string& month);
AppAlert overdraft_nearing_alert(const Account& card, const std::string& month, double percent);
AppAlert min_payment_overdue_alert(const Account& card, const std::string& month, long long days);
AppAlert min_payment_due_soon_alert(const Account& card, const std::string& month, long long days);
AppAlert credit_util_high_alert(const Account& card, const std::string& month, double percent,
                                double owed);
AppAlert credit_util_nearing_alert(const Account& card, const std::string& month, double percent);
AppAlert goal_deadline_alert(const SavingsGoal& goal, long long days, double progress);
AppAlert no_transactions_alert(const std::string& month, long long days_since);
AppAlert atm_heavy_alert(const std::string& month, double percent);
AppAlert fees_this_month_alert(const std::string& month, double fees);

}  // namespace quor
