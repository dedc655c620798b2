#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor::tools {

// The saved scenarios' commands (tools_commands.h).
void add_scenario_commands(CommandSet& set, DataStore& store);

}  // namespace quor::tools
