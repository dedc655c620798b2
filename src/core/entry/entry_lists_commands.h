#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The dialogs' name lists, in the store's set "data".
void add_entry_lists_commands(CommandSet& set, DataStore& store);

}  // namespace quor
