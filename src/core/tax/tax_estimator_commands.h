#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {
namespace finance {
class RatesClient;
}

namespace tools {

// The tax estimator's commands and its history (tools_commands.h).
void add_tax_estimator_commands(CommandSet& set, DataStore& store, finance::RatesClient& rates);

}  // namespace tools
}  // namespace quor
