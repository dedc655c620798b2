/*
 * Adds the planning commands to the set, group by group; the reference lists alone work without
 * the store.
 */
#include "core/data/planning_commands.h"

namespace quor {

void add_planning_commands(CommandSet& set, DataStore& store) {
  add_budget_and_goal_commands(set, store);
  add_asset_and_policy_commands(set, store);
  add_record_commands(set, store);
  add_preset_commands(set, store);
  add_activity_feed_commands(set, store);
  add_reference_list_commands(set);
}

}  // namespace quor
