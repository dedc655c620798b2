#include "core/budgets/budget_spending.h"

#include "core/reference/reference_lists.h"
#include "core/sqlite/column_reads.h"
#include "core/sqlite/query.h"

#include <algorithm>

namespace quor {
namespace {

// The newest-row key joins the date and the id widened to a fixed 13 digits, so that the
// largest text is the newest row: by date, then by the higher id on the same day.
std::string spending_query() {
  return std::string(
             "SELECT account_id, category, substr(date, 1, 7) AS month, SUM(ABS(amount)),"
             " MAX(date || ' ' || (1000000000000 + id)) FROM transactions WHERE ") +
         std::string(SPENDING_ROWS_SQL) +
         " AND category IS NOT NULL GROUP BY account_id, category, month";
}

}  // namespace

SpendingByCategoryMonth spend_by_category_month(Connection& db,
                                                const std::vector<MonthColumn>& months) {
  SpendingByCategoryMonth spending;
  const std::vector<double> zeros(months.size(), 0.0);
  for_each_row(db, spending_query(), {}, [&](const Statement& row) {
    const std::optional<std::int64_t> card = integer_or_null(row, 0);
    const std::string category = row.column_text(1);
    const std::string month = row.column_text(2);
    const double sum = row.column_real(3);
    const std::string newest = row.column_text(4);
    CategorySpending& all = spending.all_cards[category];
    if (all.values.empty()) all.values = zeros;
    all.newest_row = std::max(all.newest_row, newest);
    auto column = std::find_if(months.begin(), months.end(),
                               [&](const MonthColumn& m) { return m.key == month; });
    if (column == months.end()) return;
    const auto at = static_cast<std::size_t>(column - months.begin());
    all.values[at] += sum;
    if (!card) return;
    std::vector<double>& mine = spending.by_card[{*card, category}];
    if (mine.empty()) mine = zeros;
    mine[at] += sum;
  });
  return spending;
}

}  // namespace quor
