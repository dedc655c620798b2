#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The attachment commands that need no picked file: the register's marks and removal by id.
void add_attachments_commands(CommandSet& set, DataStore& store);

}  // namespace quor
