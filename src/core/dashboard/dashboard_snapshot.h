#pragma once

#include "core/activity/activity_feed.h"
#include "core/assets/assets.h"
#include "core/budgets/budget_figures.h"
#include "core/budgets/budgets.h"
#include "core/cards/accounts_page_figures.h"
#include "core/cards/card_badges.h"
#include "core/dashboard/dashboard_request.h"
#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/recurring/debit_orders.h"
#include "core/recurring/recurring_overview.h"
#include "core/sqlite/connection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quor {

// Everything the dashboard shows, read in one read transaction. The scopes:
//  - in-scope cards: not hidden, of the request's segment (every segment for "all");
//  - in-scope rows: those without a card and those of an in-scope card (a row whose card is
//    gone is in no scope);
//  - month rows: the in-scope rows of the request's month;
//  - selected rows: the in-scope rows of the selected card, or all of them without a selection
//    (none when the selected card is out of scope, as a hidden one is);
//  - debt and asset cards: the cards that are not hidden, of every segment, whose balance is
//    below or above 0.
// Figures are sums in SQL over those scopes; lists carry at most kDashboardListLimit rows.

struct DashboardFigures {
  double net_worth = 0;
  double asset_cards_total = 0;
  double debt_cards_total = 0;  // negative
  std::int64_t hidden_count = 0;
  double month_income = 0;
  double month_expenses = 0;
  double credit_payments = 0;
  double monthly_minimum = 0;
  double total_owed = 0;
  double selected_income = 0;
  double selected_expenses = 0;
  double business_income = 0;
  double business_expenses = 0;
  double business_pnl = 0;
  double budget_left = 0;
  double asset_total = 0;
  double asset_gain_loss = 0;
  double monthly_debits = 0;
  std::int64_t active_orders = 0;
  std::int64_t due_count = 0;
  double tfsa_this_year = 0;
  double tfsa_lifetime = 0;
  double annual_limit = 0;
  double lifetime_limit = 0;
  double annual_usage = 0;
  double lifetime_usage = 0;
};

enum class Tone { white, positive, negative, primary, secondary, card };

struct DashboardTile {
  std::string label;
  double value = 0;
  Tone tone = Tone::white;
  std::optional<std::string> color;  // the selected card's, for Tone::card
  bool is_signed = false;            // printed with its minus sign
};

enum class RatioState { none, positive, secondary, negative, normal };

struct DashboardRatio {
  std::optional<double> value;  // per cent, unrounded
  RatioState state = RatioState::none;
};

struct DashboardRatios {
  DashboardRatio savings_rate;
  DashboardRatio expense_income;
  DashboardRatio debt_income;
};

struct RecentRow {
  Transaction transaction;
  bool is_recurring_match = false;
  std::string category_title;
  std::optional<CardLabel> card;  // name title-cased
  double item_cost = 0;
};

// At most kDashboardListLimit rows of a list, and the count of the whole list.
template <class Row>
struct BoundedList {
  std::vector<Row> rows;
  std::int64_t total = 0;

  void add(Row row) {
    ++total;
    if (static_cast<std::int64_t>(rows.size()) < kDashboardListLimit)
      rows.push_back(std::move(row));
  }
};

struct RecentList : BoundedList<RecentRow> {
  bool any_transactions = false;
};

struct DashboardBudgetRow {
  Budget budget;
  std::optional<CardLabel> card;
  double spent = 0;
  BudgetMeter meter;
  std::optional<double> all_cards_spent;
  std::optional<BudgetMeter> all_cards_meter;
};

struct BudgetList : BoundedList<DashboardBudgetRow> {
  bool any_budgets = false;
};

using BillList = BoundedList<RecurringRow>;

struct DebitRow {
  DebitOrder order;
  std::string next_debit_date;
  std::string day_label;
  std::optional<CardLabel> card;
};

using DebitList = BoundedList<DebitRow>;

struct AssetRow {
  Asset asset;
  std::optional<double> gain;
  std::optional<double> paid_share;
};

using AssetList = BoundedList<AssetRow>;

struct DebtRow {
  AccountWithBalance card;
  double owed = 0;
  std::optional<double> utilization;
  std::optional<MeterLevel> level;
};

using DebtList = BoundedList<DebtRow>;

struct DashboardSnapshot {
  std::string currency;
  std::vector<AccountWithBalance> cards;
  std::vector<CardBadges> badges;
  NetWorthBreakdown breakdown;  // the cards' part of the net worth, for its popover
  DashboardFigures figures;
  std::vector<DashboardTile> tiles;
  DashboardRatios ratios;
  RecentList recent;
  BudgetList budgets;
  BillList bills;
  DebitList debits;
  AssetList assets;
  std::int64_t tfsa_count = 0;
  DebtList debts;
  std::vector<ActivityItem> activity;
};

// The snapshot for `request` (already checked), in one read transaction; `now_ms` dates the
// cards' points badges.
DashboardSnapshot read_dashboard(Connection& db, const DashboardRequest& request,
                                 std::int64_t now_ms);

// The lists that follow the search and the number of Recent rows, as the snapshot holds them:
// what the page reads again when only those change, without every figure.
struct DashboardLists {
  RecentList recent;
  BudgetList budgets;
};

DashboardLists read_dashboard_lists(Connection& db, const DashboardRequest& request);

}  // namespace quor
