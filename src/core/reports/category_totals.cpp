/*
 * Adds up expense sizes per category in a hash map and keeps each category's newest row beside its
 * sum. The map has no order of its own, so newest_first sorts by that row, and ranked sorts its
 * result again by amount.
 */
#include "core/reports/category_totals.h"

#include "core/money/cents.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quor {

void CategoryTotals::add(const std::string& category, double amount, const std::string& date,
                         std::int64_t id) {
  // Starts at 0 so that the first row is added below like any later one.
  auto [found, added] = totals_.try_emplace(category, Total{0, date, id});
  Total& total = found->second;
  total.amount += std::fabs(amount);
  // Rows may come in any order. Dates compare as text, and the id decides within a day.
  if (std::tie(date, id) > std::tie(total.latest_date, total.latest_id)) {
    total.latest_date = date;
    total.latest_id = id;
  }
}

double CategoryTotals::total(const std::string& category) const {
  auto found = totals_.find(category);
  // Rounded on reading only, so rounding errors don't pile up in the sum.
  return found == totals_.end() ? 0 : round_cents(found->second.amount);
}

std::vector<std::string> CategoryTotals::newest_first() const {
  // The pointers stay valid because the map doesn't change here.
  std::vector<const std::pair<const std::string, Total>*> entries;
  for (const auto& entry : totals_) entries.push_back(&entry);
  std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
    return std::tie(a->second.latest_date, a->second.latest_id) >
           std::tie(b->second.latest_date, b->second.latest_id);
  });
  std::vector<std::string> categories;
  for (const auto* entry : entries) categories.push_back(entry->first);
  return categories;
}

std::vector<CategoryAmount> CategoryTotals::ranked() const {
  std::vector<CategoryAmount> ranked;
  for (const std::string& category : newest_first()) ranked.push_back({category, total(category)});
  // Must be stable to keep newest_first among equals. Amounts are already rounded, so totals that
  // differ by less than a cent can tie.
  std::stable_sort(
      ranked.begin(), ranked.end(),
      [](const CategoryAmount& a, const CategoryAmount& b) { return a.amount > b.amount; });
  return ranked;
}

}  // namespace quor
