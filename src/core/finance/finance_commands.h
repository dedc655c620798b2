#pragma once

#include "core/command/command_set.h"

namespace quor {

// The finance calculators as the "finance" command set; none of them writes anything. The
// exchange-rate client and the transaction entry add their commands to the same set.
CommandSet finance_commands();

}  // namespace quor
