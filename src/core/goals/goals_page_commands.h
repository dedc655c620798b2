#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "goals", what the goals page and the goal dialogs ask:
//   goals_overview {}: {currency, goals, cards}: the goals in list order, each stored row with
//     {current, progress, reached, daysLeft (from today, the core's clock; null without a date),
//     link ("card", "missing" or "manual"), cardName, cardColor}, and every card {id, name,
//     color}, hidden ones included, oldest first;
//   save_goal {id (left out for a new goal), name, targetAmount, targetDate, accountId,
//     currentAmount, priority}, the amounts and the date as typed: {checkMessage, id},
//     checkMessage null and the goal's id once written;
//   save_goal_progress {id, amount}, the amount as typed: {checkMessage};
//   move_goal {id, toId}: whether the goal moved to where the other stands (never across the
//     pinned boundary).
// A goal is deleted with data|delete_savings_goal.
CommandSet goals_commands(DataStore& store);

// The same on the process's store.
CommandSet goals_commands();

}  // namespace quor
