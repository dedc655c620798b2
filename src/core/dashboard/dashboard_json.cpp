/*
 * Turns a finished dashboard snapshot into the JSON the page reads, without querying or computing
 * anything itself. Most row converters start from the object their record's own converter builds
 * and add the keys the dashboard derived for that row. List converters wrap those rows with a
 * count, and the two public functions put the lists together. Both go through the same helpers for
 * the recent and budget lists, so a searched reply has the same shape as the full snapshot.
 */
#include "core/dashboard/dashboard_json.h"

#include "core/activity/activity_feed_commands.h"
#include "core/assets/asset_json.h"
#include "core/budgets/budget_commands.h"
#include "core/cards/accounts_page_commands.h"
#include "core/cards/card_editing_commands.h"
#include "core/ledger/ledger_json.h"
#include "core/recurring/debit_orders_commands.h"
#include "core/recurring/recurring_commands.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// Values go out exactly as they were computed, so a new figure reaches the page only once it has a
// key here.
Json figures_json(const DashboardFigures& f) {
  return {{"netWorth", f.net_worth},
          {"assetCardsTotal", f.asset_cards_total},
          {"debtCardsTotal", f.debt_cards_total},
          {"hiddenCount", f.hidden_count},
          {"monthIncome", f.month_income},
          {"monthExpenses", f.month_expenses},
          {"creditPayments", f.credit_payments},
          {"monthlyMinimum", f.monthly_minimum},
          {"totalOwed", f.total_owed},
          {"selectedIncome", f.selected_income},
          {"selectedExpenses", f.selected_expenses},
          {"businessIncome", f.business_income},
          {"businessExpenses", f.business_expenses},
          {"businessPnl", f.business_pnl},
          {"budgetLeft", f.budget_left},
          {"assetTotal", f.asset_total},
          {"assetGainLoss", f.asset_gain_loss},
          {"monthlyDebits", f.monthly_debits},
          {"activeOrders", f.active_orders},
          {"dueCount", f.due_count},
          {"tfsaThisYear", f.tfsa_this_year},
          {"tfsaLifetime", f.tfsa_lifetime},
          {"annualLimit", f.annual_limit},
          {"lifetimeLimit", f.lifetime_limit},
          {"annualUsage", f.annual_usage},
          {"lifetimeUsage", f.lifetime_usage}};
}

const char* tone_name(Tone tone) {
  switch (tone) {
    case Tone::white:
      return "white";
    case Tone::positive:
      return "positive";
    case Tone::negative:
      return "negative";
    case Tone::primary:
      return "primary";
    case Tone::secondary:
      return "secondary";
    case Tone::card:
      return "card";
  }
  // Reached only by a value outside the cases above, so the page still gets a usable name.
  return "white";
}

const char* ratio_state_name(RatioState state) {
  switch (state) {
    case RatioState::none:
      return "none";
    case RatioState::positive:
      return "positive";
    case RatioState::secondary:
      return "secondary";
    case RatioState::negative:
      return "negative";
    case RatioState::normal:
      return "normal";
  }
  return "none";
}

// The key is "signed" while the field is is_signed, because the former is a reserved word in C++.
Json tile_json(const DashboardTile& tile) {
  return {{"label", text_json(tile.label)},
          {"value", tile.value},
          {"tone", tone_name(tile.tone)},
          {"color", optional_json(tile.color)},
          {"signed", tile.is_signed}};
}

Json ratio_json(const DashboardRatio& ratio) {
  return {{"value", or_null(ratio.value)}, {"state", ratio_state_name(ratio.state)}};
}

// Gives null instead of leaving the key out, both for a row without an account and for one whose
// account is not among the loaded cards.
Json label_json(const std::optional<CardLabel>& card) {
  return card ? card_label_json(*card) : Json(nullptr);
}

// A state without a name becomes null. A named one is copied into a string of its own, since the
// name arrives as a view.
Json meter_json(const BudgetMeter& meter) {
  const std::optional<std::string_view> state = meter_state_name(meter.state);
  return {{"pct", meter.pct}, {"state", state ? Json(std::string(*state)) : Json(nullptr)}};
}

// itemCost is the absolute amount less tax and shipping: -115 with 15 tax and 10 shipping gives
// 90.
Json recent_row_json(const RecentRow& row) {
  Json json = transaction_json(row.transaction);
  json["isRecurringMatch"] = row.is_recurring_match;
  json["categoryTitle"] = text_json(row.category_title);
  json["card"] = label_json(row.card);
  json["itemCost"] = row.item_cost;
  return json;
}

// The allCards pair is filled only for a budget that covers all cards while one card is selected;
// "spent" then counts that card alone and allCardsSpent the whole segment.
Json budget_row_json(const DashboardBudgetRow& row) {
  Json json = budget_json(row.budget);
  json["card"] = label_json(row.card);
  json["spent"] = row.spent;
  json["meter"] = meter_json(row.meter);
  json["allCardsSpent"] = or_null(row.all_cards_spent);
  json["allCardsMeter"] = row.all_cards_meter ? meter_json(*row.all_cards_meter) : Json(nullptr);
  return json;
}

Json debit_row_json(const DebitRow& row) {
  Json json = debit_order_json(row.order);
  json["nextDebitDate"] = row.next_debit_date;
  json["dayLabel"] = row.day_label;
  json["card"] = label_json(row.card);
  return json;
}

// With a price of 1000 and 250 still owed, paidShare is 75. It is missing without a positive
// remaining balance, and gain is missing when the value is unknown or the price is not above zero.
Json asset_row_json(const AssetRow& row) {
  Json json = asset_json(row.asset);
  json["gain"] = or_null(row.gain);
  json["paidShare"] = or_null(row.paid_share);
  return json;
}

// Picks single card fields instead of extending the account's JSON. A balance of -900 against a
// limit of 1000 gives owed 900, utilization 90 and level over; without a positive limit the last
// two are missing.
Json debt_row_json(const DebtRow& row) {
  const AccountWithBalance& card = row.card;
  return {{"id", card.id},
          {"name", text_json(card.name)},
          {"color", text_json(card.color)},
          {"owed", row.owed},
          {"utilization", or_null(row.utilization)},
          {"level", row.level ? Json(std::string(meter_level_name(*row.level))) : Json(nullptr)},
          {"min_payment_amount", or_null(card.min_payment_amount)},
          {"min_payment_due_date", optional_json(card.min_payment_due_date)}};
}

// Takes any list with rows and a total. The total can exceed the number of rows, since rows are
// capped and debit orders also count inactive ones, so it must not be read as their length.
template <class List, class Convert>
Json bounded_json(const List& list, Convert convert) {
  return {{"rows", list_json(list.rows, convert)}, {"total", list.total}};
}

// anyTransactions lets the page tell an empty ledger from a scope or search that matches nothing.
Json recent_json(const RecentList& list) {
  Json recent = bounded_json(list, recent_row_json);
  recent["anyTransactions"] = list.any_transactions;
  return recent;
}

// anyBudgets is set before the card and search filters, so it can be true with no rows.
Json budgets_json(const BudgetList& list) {
  Json budgets = bounded_json(list, budget_row_json);
  budgets["anyBudgets"] = list.any_budgets;
  return budgets;
}

}  // namespace

// Under "tfsa" only the number of contributions is sent; the amounts, limits and usages are in
// "figures".
Json dashboard_json(const DashboardSnapshot& s) {
  return {{"currency", s.currency},
          {"cards", list_json(s.cards, account_with_balance_json)},
          {"badges", list_json(s.badges, badges_json)},
          {"breakdown", breakdown_json(s.breakdown)},
          {"figures", figures_json(s.figures)},
          {"tiles", list_json(s.tiles, tile_json)},
          {"ratios",
           {{"savingsRate", ratio_json(s.ratios.savings_rate)},
            {"expenseIncome", ratio_json(s.ratios.expense_income)},
            {"debtIncome", ratio_json(s.ratios.debt_income)}}},
          {"recent", recent_json(s.recent)},
          {"budgets", budgets_json(s.budgets)},
          {"bills", bounded_json(s.bills, recurring_row_json)},
          {"debits", bounded_json(s.debits, debit_row_json)},
          {"assets", bounded_json(s.assets, asset_row_json)},
          {"tfsa", {{"count", s.tfsa_count}}},
          {"debts", bounded_json(s.debts, debt_row_json)},
          {"activity", list_json(s.activity, activity_json)}};
}

Json dashboard_lists_json(const DashboardLists& lists) {
  return {{"recent", recent_json(lists.recent)}, {"budgets", budgets_json(lists.budgets)}};
}

}  // namespace quor
