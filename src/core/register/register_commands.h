#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The transactions register's reads and its bulk delete, in the store's set "data".
void add_register_commands(CommandSet& set, DataStore& store);

}  // namespace quor
