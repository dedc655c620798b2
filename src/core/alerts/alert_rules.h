#pragma once

#include "core/alerts/app_alert.h"
#include "core/budgets/budgets.h"
#include "core/goals/savings_goals.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"

#include <vector>

namespace quor {

// What the notification rules look at, each list in its list operation's order: budgets as
// list_budgets, recurring items by next due date, cards by creation, goals as
// list_savings_goals. Only the transactions dated in today's month count.
struct AlertInputs {
  std::vector<Transaction> transactions;
  std::vector<Budget> budgets;
  std::vector<RecurringTransaction> recurring;
  std::vector<AccountWithBalance> cards;
  std::vector<SavingsGoal> goals;
};

// The notifications for `today`, by thirteen fixed rules in a fixed order, each adding at most
// one alert per item. An item missing a field a rule needs, or holding a date that cannot be
// read, is skipped by that rule. Reads nothing else and writes nothing.
std::vector<AppAlert> compute_alerts(const AlertInputs& inputs, const CivilDate& today);

}  // namespace quor
