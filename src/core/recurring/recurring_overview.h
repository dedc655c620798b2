#pragma once

#include "core/platform/civil_date.h"
#include "core/recurring/recurring.h"
#include "core/sqlite/connection.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quor {

// How the recurring manager and the dashboard's Bills tab show an item's next due date.

// Whole calendar days from `today` to `due`, as d: d < 0 "Overdue by <|d|>d", 0 "Due today",
// 1 "Due tomorrow", otherwise "In <d> days".
std::string due_label(const CivilDate& due, const CivilDate& today);

// An item waits for the user when it is active, does not log itself and its next due date is on
// or before today (compared as text, as the dates are stored).
bool is_due(const RecurringTransaction& item, const CivilDate& today);

struct RecurringRow {
  RecurringTransaction item;
  std::string title;  // the description in title case, as the list shows it
  bool due = false;
  // due_label of the next due date; nullopt when the stored date is no date.
  std::optional<std::string> due_label;
};

struct RecurringOverview {
  std::vector<RecurringRow> items;  // list_recurring's order
  std::size_t due_count = 0;
};

RecurringOverview recurring_overview(Connection& db, const CivilDate& today);

}  // namespace quor
