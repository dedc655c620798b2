#include "core/budgets/budget_spending.h"

#include "core/money/cents.h"
#include "core/platform/civil_date.h"
#include "core/reference/reference_lists.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

#include <algorithm>

namespace quor {
namespace {

// Measured on the generated ledger of 100 000 rows: grouping every spending row of the whole
// history by card, category and month took 107 ms (1.6 s at a million rows), nearly all of it
// spent on the years that no column shows. So the sums read the window alone, through the date
// indexes (5 ms; 85 ms at a million), and the older years only answer which categories were
// ever spent in and their newest row, one step down idx_tx_category per category.

std::string window_query() {
  return "SELECT account_id, category, substr(date, 1, 7) AS month, SUM(ABS(amount))"
         " FROM transactions WHERE date >= ?1 AND date < ?2 AND category IS NOT NULL AND " +
         std::string(SPENDING_ROWS_SQL) + " GROUP BY account_id, category, month";
}

// The newest-row key joins the date and the id widened to a fixed 13 digits, so that the
// largest text is the newest row: by date, then by the higher id on the same day. A category
// without any spending row answers NULL.
std::string newest_rows_query() {
  return "SELECT c.category, (SELECT t.date || ' ' || (1000000000000 + t.id) FROM transactions t"
         " WHERE t.category = c.category AND " +
         std::string(SPENDING_ROWS_SQL) +
         " ORDER BY t.date DESC, t.id DESC LIMIT 1)"
         " FROM (SELECT DISTINCT category FROM transactions WHERE category IS NOT NULL) AS c";
}

// "YYYY-MM" of the month after `key`: the end of the window, as the first text past its dates.
std::string month_after(const std::string& key) {
  const int year = read_digits(key.substr(0, 4)).value_or(0);
  const int month = read_digits(key.substr(5, 2)).value_or(0);
  const CivilDate next = month == 12 ? CivilDate{year + 1, 1, 1} : CivilDate{year, month + 1, 1};
  return format_civil_date(next).substr(0, 7);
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
  for_each_row(db, window_query(), {months.front().key, month_after(months.back().key)},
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
                 const std::optional<std::int64_t> card = integer_or_null(row, 0);
                 if (!card) return;
                 std::vector<double>& mine = spending.by_card[{*card, category}];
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
