#pragma once

#include "core/budgets/budget_figures.h"
#include "core/budgets/budgets.h"
#include "core/ledger/ledger_accounts.h"
#include "core/platform/civil_date.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// What the budgets page shows, read in one go: each budget's month with its meter and the
// last six months, the categories spent in without a budget for all cards, and the lists its
// dialog chooses from.

// Six months of one category's spending, the last of them today's month.
struct MonthlySpending {
  double spent = 0;  // this month
  std::vector<double> values;
  std::string sparkline;  // sparkline_points of the values in the page's box
};

struct BudgetRow {
  Budget budget;
  std::optional<CardLabel> card;  // the budget's card while it exists
  MonthlySpending spending;
  BudgetMeter meter;
  // Whether "Move up" and "Move down" may move it (can_move_within_pinned_group).
  bool can_move_up = false;
  bool can_move_down = false;
};

struct UnbudgetedCategory {
  std::string category;
  MonthlySpending spending;
};

struct BudgetsOverview {
  std::vector<MonthColumn> months;  // six, oldest first
  std::vector<BudgetRow> budgets;   // in list_budgets' order
  // The categories spent in (in any month, on any card or none) that have no budget for all
  // cards, this month's highest spending first; equal spending keeps the order in which the
  // categories first occur in the transaction list, newest first.
  std::vector<UnbudgetedCategory> unbudgeted;
  // The user's own categories merged with those of every transaction (merge_categories).
  std::vector<std::string> categories;
  std::vector<CardLabel> cards;  // every card, hidden ones included, oldest first
};

// A budget with a card counts that card's spending; a budget for all cards counts every card's,
// hidden cards and rows without a card included.
BudgetsOverview budgets_overview(Connection& db, const CivilDate& today);

}  // namespace quor
