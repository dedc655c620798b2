/*
 * Builds the recurring manager's list: each stored item gets a title, a due flag and a day-count
 * label relative to the given day, and the due ones are counted.
 */
#include "core/recurring/recurring_overview.h"

#include "core/money/money_format.h"
#include "core/reference/reference_lists.h"

#include <cstdlib>

namespace quor {

std::string due_label(const CivilDate& due, const CivilDate& today) {
  const long long days = day_number(due) - day_number(today);
  // Counts read as every figure does ("Overdue by 1 200d").
  const auto count = [](long long n) { return format_number(static_cast<double>(n), 0, 0); };
  if (days < 0) return "Overdue by " + count(std::llabs(days)) + "d";
  if (days == 0) return "Due today";
  if (days == 1) return "Due tomorrow";
  return "In " + count(days) + " days";
}

bool is_due(const RecurringTransaction& item, const CivilDate& today) {
  // Comparing text works because year, month and day stand in that order with leading zeros:
  // "2025-04-14" sorts before "2025-04-15".
  return item.active && !item.auto_confirm && item.next_due_date <= format_civil_date(today);
}

RecurringOverview recurring_overview(Connection& db, const CivilDate& today) {
  RecurringOverview overview;
  for (RecurringTransaction& item : list_recurring(db)) {
    RecurringRow row;
    row.title = title_case(item.description);
    row.due = is_due(item, today);
    if (std::optional<CivilDate> due = parse_civil_date(item.next_due_date))
      row.due_label = due_label(*due, today);
    if (row.due) ++overview.due_count;
    // The item is moved last, since the title, flag and label above are still read from it.
    row.item = std::move(item);
    overview.items.push_back(std::move(row));
  }
  return overview;
}

}  // namespace quor
