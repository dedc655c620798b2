#pragma once

#include "core/budgets/budgets.h"
#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// A `budgets` row with its column names.
Json budget_json(const Budget& b);

// list_budgets, create_budget, update_budget_limit, set_budget_pinned, reorder_budgets,
// delete_budget, and the budgets page's budgets_overview, save_budget, move_budget and
// add_custom_category, added to the data set.
void add_budget_commands(CommandSet& set, DataStore& store);

}  // namespace quor
