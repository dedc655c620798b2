#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The attachment commands that need no picked file: the register's marks and the removal of an
// attachment as its page showed it ({"id", "version"}).
void add_attachments_commands(CommandSet& set, DataStore& store);

}  // namespace quor
