#pragma once

#include "core/goals/goal_rules.h"
#include "core/sqlite/connection.h"

#include <optional>
#include <string>
#include <vector>

namespace quor {

// Everything the goals page shows, read in one go.

struct GoalRow {
  SavingsGoal goal;
  GoalStanding standing;
  std::optional<std::string> card_name;  // with link "card"
  std::optional<std::string> card_color;
};

struct GoalsOverview {
  std::string currency;
  std::vector<AccountWithBalance> cards;  // every card, hidden ones included, oldest first
  std::vector<GoalRow> goals;             // in list_savings_goals order
};

// Days left count from `today`, the local calendar date.
GoalsOverview goals_overview(Connection& db, const CivilDate& today);

}  // namespace quor
