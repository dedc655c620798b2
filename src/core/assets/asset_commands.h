#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// Assets with their value history and repairs, and insurance policies, added to the data set.
void add_asset_and_policy_commands(CommandSet& set, DataStore& store);

}  // namespace quor
