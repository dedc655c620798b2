#pragma once

#include "core/budgets/budgets.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor::finance {

// What the dashboard is looking at when it measures a budget.
struct DashboardScope {
  std::string segment = "all";                      // a card segment, or "all" for every one
  std::optional<std::int64_t> selected_account_id;  // the card selected on the strip, if any
};

// The budget's spending in `month` ("YYYY-MM") as the dashboard sees it, as positive money:
// expenses that are no cash withdrawals, of the budget's category (exactly), on cards that are
// not hidden and belong to the scope's segment, or on no card at all. A budget with a card
// counts that card only; a budget for all cards counts the selected card only while one is
// selected.
double spent_this_month(Connection& db, const Budget& budget, const std::string& month,
                        const DashboardScope& scope);

// The warning after an expense was saved: measured against the first budget in list order for
// the expense's category (exactly) on all cards or on the expense's card with a limit above 0,
// and only when the expense falls in `month` ("YYYY-MM", the local month the budgets count).
// "<category> budget exceeded — <over> over" from 100 %, "<category> at <pct>% of budget —
// <left> left" from 80 %, else nothing. Money in `currency`.
std::optional<std::string> budget_warning_after_expense(Connection& db, const std::string& date,
                                                        std::optional<std::int64_t> account_id,
                                                        const std::string& category,
                                                        const std::string& month,
                                                        const std::string& currency,
                                                        const DashboardScope& scope = {});

}  // namespace quor::finance
