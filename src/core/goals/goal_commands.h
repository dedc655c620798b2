#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// list_savings_goals, create_savings_goal, update_savings_goal, set_goal_manual_amount,
// set_goal_pinned, reorder_savings_goals, delete_savings_goal, added to the data set.
void add_goal_commands(CommandSet& set, DataStore& store);

}  // namespace quor
