#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// Applying income allocation presets and saving them from the editor, added to the data set.
void add_income_allocation_commands(CommandSet& set, DataStore& store);

}  // namespace quor
