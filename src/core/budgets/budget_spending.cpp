#include "core/budgets/budget_spending.h"

#include "core/money/cents.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

#include <algorithm>

namespace quor {
namespace {

// The sums come from the spending cells of `transaction_totals` (a few hundred per month),
// and each category's newest row from the rows of its newest month with spending alone:
// reading the window's rows took 85 ms at a million transactions, and the newest rows, found
// one category at a time down the category's index past its other rows, as long again.
constexpr std::string_view kSpendingCells =
    "type = 'expense' AND atm = 0 AND typeof(category_key) = 'text'";

std::string window_query() {
  return "SELECT account_key, category_key, month, TOTAL(absolute_sum) FROM transaction_totals"
         " WHERE month >= ?1 AND month <= ?2 AND " +
         std::string(kSpendingCells) + " GROUP BY 1, 2, 3";
}

// The newest-row key joins the date and the id widened to a fixed 13 digits, so that the
// largest text is the newest row: by date, then by the higher id on the same day. Every date
// of a month lies between its key and the key followed by the highest character.
std::string newest_rows_query() {
  return "SELECT c.category_key, (SELECT t.date || ' ' || (1000000000000 + t.id)"
         " FROM transactions t WHERE t.category = c.category_key AND t.date >= c.month"
         " AND t.date < c.month || char(1114111) AND " +
         std::string(SPENDING_ROWS_SQL) +
         " ORDER BY t.date DESC, t.id DESC LIMIT 1)"
         " FROM (SELECT category_key, MAX(month) AS month FROM transaction_totals WHERE " +
         std::string(kSpendingCells) + " GROUP BY 1) AS c";
}

}  // namespace

SpendingByCategoryMonth spend_by_category_month(Connection& db,
                                                const std::vector<MonthColumn>& months) {
  SpendingByCategoryMonth spending;
  const std::vector<double> zeros(months.size(), 0.0);
  for_each_row(db, newest_rows_query(), {}, [&](const Statement& row) {
    if (std::optional<std::string> newest = text_or_null(row, 1))
      spending.all_cards[row.column_text(0)] = {zeros, *newest};
  });
  if (months.empty()) return spending;
  for_each_row(db, window_query(), {months.front().key, months.back().key},
               [&](const Statement& row) {
                 const std::string category = row.column_text(1);
                 const std::string month = row.column_text(2);
                 auto column = std::find_if(months.begin(), months.end(),
                                            [&](const MonthColumn& m) { return m.key == month; });
                 auto all = spending.all_cards.find(category);
                 if (column == months.end() || all == spending.all_cards.end()) return;
                 const auto at = static_cast<std::size_t>(column - months.begin());
                 const double sum = row.column_real(3);
                 all->second.values[at] += sum;
                 // Rows without a card are keyed 0, which no card has.
                 const std::int64_t card = row.column_integer(0);
                 if (card == 0) return;
                 std::vector<double>& mine = spending.by_card[{card, category}];
                 if (mine.empty()) mine = zeros;
                 mine[at] += sum;
               });
  for (auto& [category, column] : spending.all_cards)
    for (double& value : column.values) value = round_cents(value);
  for (auto& [key, values] : spending.by_card)
    for (double& value : values) value = round_cents(value);
  return spending;
}

}  // namespace quor
