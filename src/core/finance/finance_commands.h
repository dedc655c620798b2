#pragma once

#include "core/command/command_set.h"

namespace quor {

// The finance calculators as the "finance" command set; none of them writes anything.
CommandSet finance_commands();

}  // namespace quor
