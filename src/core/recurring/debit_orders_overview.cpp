/*
 * Builds the debit-orders page's data from one list of cards and one list of orders. The orders
 * are sorted first, then each is counted into the totals and turned into a row holding its card,
 * next run and status. Counting comes before the row is built, because building it moves the order
 * away.
 */
#include "core/recurring/debit_orders_overview.h"

#include "core/money/cents.h"
#include "core/platform/unicode_text.h"
#include "core/reference/reference_lists.h"
#include "core/reference/stored_lists.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

namespace quor {
namespace {

std::vector<DebitOrder> in_table_order(std::vector<DebitOrder> orders) {
  std::vector<std::string> names;
  for (const DebitOrder& order : orders) names.push_back(order.name);
  // The keys are made once for all names and share their index with `orders`.
  const std::vector<std::string> keys = collation_keys(names);
  std::vector<std::size_t> order_of(orders.size());
  std::iota(order_of.begin(), order_of.end(), std::size_t{0});
  // False sorts before true, so negating is_active puts active orders first: active day 31
  // precedes paused day 1.
  auto rank = [&](std::size_t i) {
    return std::tuple<bool, std::int64_t, const std::string&>(!orders[i].is_active,
                                                              orders[i].day_of_month, keys[i]);
  };
  // Only indexes are sorted, which keeps `keys` and `orders` aligned while comparing; full ties
  // keep the incoming order.
  std::stable_sort(order_of.begin(), order_of.end(),
                   [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  std::vector<DebitOrder> sorted;
  for (std::size_t i : order_of) sorted.push_back(std::move(orders[i]));
  return sorted;
}

DebitOrderRow row_of(DebitOrder order, const std::vector<CardLabel>& cards,
                     const CivilDate& today) {
  DebitOrderRow row;
  row.card = find_card_label(cards, order.account_id);
  row.next_debit = format_civil_date(effective_next_debit(order, today));
  row.day_label = format_ordinal(order.day_of_month);
  row.status = debit_order_status(order, today);
  // Moved last, since the lines above still read the order.
  row.order = std::move(order);
  return row;
}

void count(DebitOrdersOverview& overview, const DebitOrder& order, const CivilDate& today) {
  // Stands before the paused check, so a paused order's marking counts too. Dates as "YYYY-MM-DD"
  // compare correctly as text.
  if (order.last_debited &&
      (!overview.last_processed || *order.last_debited > *overview.last_processed))
    overview.last_processed = order.last_debited;
  if (!order.is_active) {
    ++overview.paused_count;
    return;
  }
  ++overview.active_count;
  overview.total_monthly += std::fabs(order.amount);
  if (order.day_of_month >= today.day) ++overview.due_this_month;
}

}  // namespace

DebitOrdersOverview debit_orders_overview(Connection& db, const CivilDate& today) {
  DebitOrdersOverview overview;
  overview.cards = list_card_labels(db);
  for (DebitOrder& order : in_table_order(list_debit_orders(db))) {
    count(overview, order, today);
    overview.orders.push_back(row_of(std::move(order), overview.cards, today));
  }
  // Rounded once after the sum, not per order.
  overview.total_monthly = round_cents(overview.total_monthly);
  overview.categories = merge_categories(stored_list(db, CUSTOM_CATEGORIES_KEY));
  return overview;
}

}  // namespace quor
