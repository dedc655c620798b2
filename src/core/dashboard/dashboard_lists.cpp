#include "core/dashboard/dashboard_lists.h"

#include "core/budgets/budget_warning.h"
#include "core/money/cents.h"
#include "core/platform/unicode_text.h"
#include "core/recurring/debit_order_status.h"
#include "core/recurring/recurring_dates.h"
#include "core/reference/reference_lists.h"
#include "core/register/search_reads.h"
#include "core/sqlite/query.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quor {
namespace {

std::optional<CardLabel> label_of(const std::vector<AccountWithBalance>& cards,
                                  std::optional<std::int64_t> id) {
  if (!id) return std::nullopt;
  for (const AccountWithBalance& card : cards)
    if (card.id == *id) return CardLabel{card.id, card.name, card.color};
  return std::nullopt;
}

std::int64_t whole(const SqlValue& value) {
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  return 0;
}

// A scope of at most this many rows is searched by reading its rows through the card index,
// each tested (a few milliseconds); a larger one as the register searches every row.
constexpr std::int64_t kFewRows = 20000;

// The page without a search: the newest rows of each card key through the card index, merged,
// at most a few hundred index entries whatever share of the ledger the scope holds. Walking
// every row newest first until the page was full read all of them for a scope of few rows:
// 470 ms at a million rows in the Business scope without a business card.
std::vector<std::int64_t> newest_ids(Connection& db, const std::string& keys, std::int64_t limit) {
  std::vector<std::int64_t> ids;
  for_each_row(db,
               "SELECT t.id FROM json_each(?1) AS k, transactions AS t"
               " WHERE t.id IN (SELECT id FROM transactions WHERE account_id IS k.value"
               " ORDER BY date DESC, id DESC LIMIT ?2) ORDER BY t.date DESC, t.id DESC LIMIT ?2",
               {keys, limit}, [&](const Statement& row) { ids.push_back(row.column_integer(0)); });
  return ids;
}

struct Found {
  std::vector<std::int64_t> ids;
  std::int64_t total = 0;
};

// A search over a scope of few rows: each row of its cards tested, the page and the count from
// one read.
Found searched_few(Connection& db, const std::string& keys, const std::string& search,
                   std::int64_t limit) {
  Conditions where;
  where.add(
      "t.id IN (SELECT n.id FROM json_each(?) AS k, transactions AS n"
      " WHERE n.account_id IS k.value)",
      {keys});
  add_search(where, db, search, SearchIndexUse::never);
  where.values.push_back(limit);
  Found found;
  for_each_row(db,
               "SELECT t.id, COUNT(*) OVER () FROM transactions AS t WHERE 1" + where.sql +
                   " ORDER BY t.date DESC, t.id DESC LIMIT ?",
               where.values, [&](const Statement& row) {
                 found.ids.push_back(row.column_integer(0));
                 found.total = row.column_integer(1);
               });
  return found;
}

Found searched_everywhere(Connection& db, const Conditions& rows, const std::string& search,
                          std::int64_t limit) {
  const SearchPage page = search_page(db, rows, search, 0, limit);
  return {page.ids, page.sums ? page.sums->count : search_sums(db, rows, search).count};
}

// A scope of few rows reads them card by card; one that leaves few out reads every row as All
// does, without testing each row's card (a third more per row), and drops the matches of the
// rows left out, found card by card.
Found searched(Connection& db, const CardScope& scope, const RowCounts& counts,
               const DashboardRequest& request) {
  const std::int64_t limit = request.recent_limit;
  if (counts.selected <= kFewRows)
    return searched_few(db, selected_keys(scope), request.search, limit);
  if (counts.all - counts.selected > kFewRows)
    return searched_everywhere(db, selected_rows(scope), request.search, limit);
  const Found left_out = searched_few(db, left_out_keys(counts), request.search, kFewRows);
  const std::set<std::int64_t> dropped(left_out.ids.begin(), left_out.ids.end());
  Found every = searched_everywhere(db, {}, request.search,
                                    limit + static_cast<std::int64_t>(dropped.size()));
  std::erase_if(every.ids, [&](std::int64_t id) { return dropped.contains(id); });
  if (static_cast<std::int64_t>(every.ids.size()) > limit) every.ids.resize(limit);
  return {every.ids, every.total - left_out.total};
}

RecentRow recent_row(Transaction t, bool is_recurring_match,
                     const std::vector<AccountWithBalance>& cards) {
  RecentRow row;
  row.is_recurring_match = is_recurring_match;
  row.category_title = t.category ? title_case(*t.category) : std::string();
  row.card = label_of(cards, t.account_id);
  if (row.card) row.card->name = title_case(row.card->name);
  row.item_cost = std::fabs(t.amount) - t.tax_amount - t.shipping_amount;
  row.transaction = std::move(t);
  return row;
}

bool matches_search(const std::string& text, const std::string& search) {
  return trim_blanks(search).empty() ||
         lower_case(text).find(lower_case(search)) != std::string::npos;
}

}  // namespace

RecentList recent_list(Connection& db, const CardScope& scope, const RowCounts& counts,
                       const DashboardRequest& request,
                       const std::vector<AccountWithBalance>& cards) {
  RecentList list;
  std::vector<std::int64_t> ids;
  if (trim_blanks(request.search).empty()) {
    ids = newest_ids(db, selected_keys(scope), request.recent_limit);
    list.total = counts.selected;
  } else {
    Found found = searched(db, scope, counts, request);
    ids = std::move(found.ids);
    list.total = found.total;
  }
  // The recurring colour: an active item with the same description, category and card, each
  // compared exactly, a missing one matching only a missing one.
  for_each_row(
      db,
      "SELECT " + transaction_columns("t.") +
          ", EXISTS (SELECT 1 FROM recurring_transactions AS r WHERE r.active = 1"
          " AND r.description = t.description AND r.category IS t.category"
          " AND r.account_id IS t.account_id)"
          " FROM transactions AS t WHERE t.id IN (SELECT value FROM json_each(?))"
          " ORDER BY t.date DESC, t.id DESC",
      {id_list_text(ids)}, [&](const Statement& row) {
        list.rows.push_back(recent_row(read_transaction(row),
                                       row.column_integer(kTransactionColumnCount) != 0, cards));
      });
  list.any_transactions =
      whole(select_value(db, "SELECT EXISTS (SELECT 1 FROM transactions)")) != 0;
  return list;
}

BudgetList budget_list(Connection& db, const DashboardRequest& request,
                       const std::vector<AccountWithBalance>& cards, DashboardFigures& figures) {
  const finance::DashboardScope scope{request.segment, request.selected_account_id};
  const finance::DashboardScope every_card{request.segment, std::nullopt};
  BudgetList list;
  for (const Budget& budget : list_budgets(db)) {
    list.any_budgets = true;
    const double spent = finance::spent_this_month(db, budget, request.month, scope);
    figures.budget_left += std::max(0.0, budget.monthly_limit - spent);
    const bool listed = !budget.account_id || budget.account_id == request.selected_account_id;
    if (!listed || !matches_search(budget.category, request.search)) continue;
    DashboardBudgetRow row{budget,       label_of(cards, budget.account_id),
                           spent,        budget_meter_state(spent, budget.monthly_limit),
                           std::nullopt, std::nullopt};
    if (!budget.account_id && request.selected_account_id) {
      row.all_cards_spent = finance::spent_this_month(db, budget, request.month, every_card);
      row.all_cards_meter = budget_meter_state(*row.all_cards_spent, budget.monthly_limit);
    }
    list.add(std::move(row));
  }
  figures.budget_left = round_cents(figures.budget_left);
  return list;
}

BillList bill_list(Connection& db, const CivilDate& today, DashboardFigures& figures) {
  RecurringOverview overview = recurring_overview(db, today);
  figures.due_count = static_cast<std::int64_t>(overview.due_count);
  BillList list;
  for (RecurringRow& row : overview.items)
    if (row.item.active && row.item.is_bill) list.add(std::move(row));
  return list;
}

DebitList debit_list(Connection& db, const CivilDate& today,
                     const std::vector<AccountWithBalance>& cards) {
  DebitList list;
  std::vector<DebitRow> active;
  for (DebitOrder& order : list_debit_orders(db)) {
    ++list.total;
    if (!order.is_active) continue;
    DebitRow row{order, format_civil_date(next_debit_date(order.day_of_month, today)),
                 format_ordinal(order.day_of_month), label_of(cards, order.account_id)};
    active.push_back(std::move(row));
  }
  std::stable_sort(active.begin(), active.end(), [](const DebitRow& a, const DebitRow& b) {
    return a.next_debit_date < b.next_debit_date;
  });
  if (static_cast<std::int64_t>(active.size()) > kDashboardListLimit)
    active.resize(kDashboardListLimit);
  list.rows = std::move(active);
  return list;
}

AssetList asset_list(Connection& db) {
  AssetList list;
  for (Asset& asset : list_assets(db)) {
    const AssetFields& a = asset.fields;
    AssetRow row{asset, std::nullopt, std::nullopt};
    if (a.value_known && a.purchase_price > 0) row.gain = a.current_value - a.purchase_price;
    if (a.remaining_balance && *a.remaining_balance > 0)
      row.paid_share = a.purchase_price > 0
                           ? (a.purchase_price - *a.remaining_balance) / a.purchase_price * 100
                           : 0;
    list.add(std::move(row));
  }
  return list;
}

DebtList debt_list(const std::vector<AccountWithBalance>& cards) {
  DebtList list;
  for (const AccountWithBalance& card : cards) {
    if (card.hidden || !(card.balance < 0)) continue;
    DebtRow row{card, std::fabs(card.balance), std::nullopt, std::nullopt};
    if (card.credit_limit && *card.credit_limit > 0) {
      row.utilization = row.owed / *card.credit_limit * 100;
      row.level = *row.utilization > 80   ? MeterLevel::over
                  : *row.utilization > 50 ? MeterLevel::warning
                                          : MeterLevel::normal;
    }
    list.add(std::move(row));
  }
  return list;
}

}  // namespace quor
