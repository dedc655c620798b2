#pragma once

#include "core/command/command_set.h"

namespace quor::tools {

// The pure calculators of the tools page (tools_commands.h).
void add_calculator_commands(CommandSet& set);

}  // namespace quor::tools
