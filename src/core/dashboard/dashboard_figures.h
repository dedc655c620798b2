#pragma once

#include "core/dashboard/dashboard_scope.h"
#include "core/dashboard/dashboard_snapshot.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"

#include <string>
#include <vector>

namespace quor {

// The figures of dashboard_snapshot.h, each group from its own read.

// Net worth's card part, the asset and debt cards, the hidden count, the credit payments and
// the monthly minimum, from the cards with their balances (every segment).
void add_card_figures(DashboardFigures& figures, const std::vector<AccountWithBalance>& cards,
                      const NetWorthBreakdown& breakdown);

// The month's, the selected rows' and the business cards' income and expenses, from the
// cells of `transaction_totals`. Answers the numbers of rows, of every type.
RowCounts add_row_figures(DashboardFigures& figures, Connection& db, const CardScope& scope,
                          const std::string& month);

// The asset total and gain (assets whose value is known), net worth's asset part, and the
// active debit orders' monthly sum and count.
void add_holding_figures(DashboardFigures& figures, Connection& db);

// The tax-free savings figures for `today`: this year as tfsa_summary counts it, the lifetime
// as the sum of every contribution, the limits (the user's, else the tables') and the usages.
// Answers the number of contributions.
std::int64_t add_tfsa_figures(DashboardFigures& figures, Connection& db, const CivilDate& today);

// The four header tiles and the three ratios.
std::vector<DashboardTile> dashboard_tiles(const DashboardFigures& figures,
                                           const std::vector<AccountWithBalance>& cards,
                                           const DashboardRequest& request);
DashboardRatios dashboard_ratios(const DashboardFigures& figures);

}  // namespace quor
