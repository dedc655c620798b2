#pragma once

#include "core/alerts/app_alert.h"
#include "core/budgets/budgets.h"
#include "core/goals/savings_goals.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quor {

// Today's month summed over the transactions dated in it (their first seven characters are
// the month's key).
struct AlertMonthFigures {
  double income = 0;    // the income amounts
  double expenses = 0;  // the expense amounts, as signed
  // The sizes of the expense amounts: every one, those flagged as cash withdrawals, those
  // flagged as bank fees.
  double spent = 0;
  double cash = 0;
  double fees = 0;
  // The sizes of the expenses that count as spending (not cash withdrawals) per card (0 for
  // none, which no card has) and category; rows without a category are left out.
  std::map<std::pair<std::int64_t, std::string>, double> spending;
  // The latest date among them; none when the month has no transactions.
  std::optional<std::string> latest_date;
};

// What the notification rules look at, each list in its list operation's order: budgets as
// list_budgets, recurring items by next due date, cards by creation, goals as
// list_savings_goals.
struct AlertInputs {
  AlertMonthFigures month;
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
