#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// list_tfsa_contributions, add_tfsa_contribution, delete_tfsa_contribution,
// delete_all_tfsa_contributions, added to the data set.
void add_tfsa_contribution_commands(CommandSet& set, DataStore& store);

}  // namespace quor
