#pragma once

#include "core/sqlite/connection.h"
#include "core/store/check_message.h"
#include "core/store/record_versions.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quor {

// Saving and moving budgets as the budget dialog and the lists ask for them.

// The two copies of the budget dialog word their category check differently.
enum class BudgetDialogCopy { page, dashboard };

struct BudgetForm {
  std::optional<ShownRecord> shown;  // the budget edited as the dialog was filled; none if new
  std::string category;
  std::string monthly_limit;               // as typed
  std::optional<std::int64_t> account_id;  // a new budget's card; none for all cards
  BudgetDialogCopy dialog = BudgetDialogCopy::page;
};

// Checks, in order: a category that is not blank ("Choose or enter a category." on the page,
// "Please enter a category." on the dashboard), then a limit that is a typed amount above 0
// ("Enter a monthly limit greater than 0.", or "Amount is too large." beyond the largest
// amount). Then an edit writes the limit alone (update_budget_limit: a budget gone or changed
// since it was shown is refused); a new budget is created with the trimmed category (create_budget,
// with its refusal of a duplicate), throwing "This card no longer exists." when its card is gone.
CheckMessage save_budget(Connection& db, const BudgetForm& form);

// Moves the budget `id` to the place of the budget `to_id` in list_budgets' order, when
// reorder_within_pinned_group allows it, and writes the whole new order; answers whether it
// moved. Nothing happens when either budget is gone. With `direction` (-1: `to_id` stood above
// `id` as the user saw them, 1: below) nothing happens either when the order no longer reads
// so: a second press of "Move up" sent before the first one's answer would move it straight
// back.
bool move_budget(Connection& db, std::int64_t id, std::int64_t to_id,
                 std::optional<int> direction = std::nullopt);

}  // namespace quor
