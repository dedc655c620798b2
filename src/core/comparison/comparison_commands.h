#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor::tools {

// Item comparison and account growth (tools_commands.h).
void add_comparison_commands(CommandSet& set, DataStore& store);

}  // namespace quor::tools
