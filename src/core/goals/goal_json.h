#pragma once

#include "core/command/args.h"
#include "core/goals/goals_overview.h"
#include "core/goals/savings_goals.h"

namespace quor {

// A stored goal keeps its column names; the page's figures take lowerCamel names.
Json goal_json(const SavingsGoal& goal);
Json to_json(const GoalsOverview& overview);

}  // namespace quor
