/*
 * Joins two months' category totals into one list of rows, with the change in per cent, and ranks
 * it by this month's amount.
 */
#include "core/reports/month_comparison.h"

#include <algorithm>
#include <cmath>

namespace quor {
namespace {

std::optional<double> percent_change(double last, double now) {
  // Written as a negation so that NaN gives no percentage either.
  if (!(last > 0)) return std::nullopt;
  return std::round((now - last) / last * 100);
}

}  // namespace

std::vector<MonthComparisonRow> compare_months(const CategoryTotals& last,
                                               const CategoryTotals& this_month) {
  std::vector<std::string> categories = this_month.newest_first();
  // Skips categories already listed, so none gets two rows.
  for (const std::string& category : last.newest_first())
    if (!this_month.has(category)) categories.push_back(category);
  std::vector<MonthComparisonRow> rows;
  for (const std::string& category : categories) {
    const double before = last.total(category);
    const double now = this_month.total(category);
    rows.push_back({category, before, now, percent_change(before, now)});
  }
  // Stable, so that equal amounts, such as the zeros of categories spent on last month alone, keep
  // the order built above.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const MonthComparisonRow& a, const MonthComparisonRow& b) {
                     return a.this_month > b.this_month;
                   });
  return rows;
}

}  // namespace quor
