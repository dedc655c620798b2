#pragma once

#include "core/dashboard/dashboard_scope.h"
#include "core/dashboard/dashboard_snapshot.h"
#include "core/sqlite/connection.h"

#include <vector>

namespace quor {

// The tab lists of dashboard_snapshot.h, each at most kDashboardListLimit rows (Recent at most
// the request's limit), each with the count of the whole list.

// The selected rows that pass the search, newest first; `counts` are those of the scope.
RecentList recent_list(Connection& db, const CardScope& scope, const RowCounts& counts,
                       const DashboardRequest& request,
                       const std::vector<AccountWithBalance>& cards);

// The budgets for all cards and those of the selected card that pass the search, in budget
// order; sets the figure Budget Left, which counts every budget whatever is listed.
BudgetList budget_list(Connection& db, const DashboardRequest& request,
                       const std::vector<AccountWithBalance>& cards, DashboardFigures& figures);

// The active bills in list order; sets the due count, which counts every item.
BillList bill_list(Connection& db, const CivilDate& today, DashboardFigures& figures);

// The active debit orders by their next debit date from today; the count is of every order.
DebitList debit_list(Connection& db, const CivilDate& today,
                     const std::vector<AccountWithBalance>& cards);

AssetList asset_list(Connection& db);

// The debt cards in card order.
DebtList debt_list(const std::vector<AccountWithBalance>& cards);

}  // namespace quor
