#pragma once

#include "core/command/command_set.h"
#include "core/data/database.h"

namespace quor {

// The planning records (budgets, goals, assets, policies, journal, tax-free savings, medical aid,
// tax simulations, presets, dismissed notifications), the activity feed and the reference lists,
// added to the data set.
void add_planning_commands(CommandSet& set, DataStore& store);

// The parts, one file each.
void add_budget_and_goal_commands(CommandSet& set, DataStore& store);
void add_asset_and_policy_commands(CommandSet& set, DataStore& store);
void add_record_commands(CommandSet& set, DataStore& store);
void add_preset_commands(CommandSet& set, DataStore& store);
void add_activity_feed_commands(CommandSet& set, DataStore& store);
void add_reference_list_commands(CommandSet& set);

}  // namespace quor
