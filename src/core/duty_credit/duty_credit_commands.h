#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor::tools {

// Import duty and the credit score (tools_commands.h).
void add_duty_credit_commands(CommandSet& set, DataStore& store);

}  // namespace quor::tools
