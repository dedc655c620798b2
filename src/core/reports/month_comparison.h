#pragma once

// This month's spending per category against last month's.

#include "core/reports/category_totals.h"

#include <optional>
#include <string>
#include <vector>

namespace quor {

struct MonthComparisonRow {
  std::string category;
  double last = 0;
  double this_month = 0;
  // Per cent, rounded to a whole number with halves away from zero (kept as a double: a tiny
  // amount last month can make it larger than any integer); none ("new") when nothing was
  // spent on the category last month.
  std::optional<double> change;
};

struct MonthComparison {
  std::string this_month;  // "YYYY-MM"
  std::string last_month;
  std::vector<MonthComparisonRow> rows;
};

// One row per category spent on in either month, this month's amount largest first; of equal
// amounts this month's categories come before last month's alone, each group in the order its
// categories first appear in the newest-first transaction list.
std::vector<MonthComparisonRow> compare_months(const CategoryTotals& last,
                                               const CategoryTotals& this_month);

}  // namespace quor
