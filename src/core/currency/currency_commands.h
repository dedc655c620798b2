#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {
namespace finance {
class RatesClient;
}

namespace tools {

// The currency converter and the multi-currency wallet (tools_commands.h).
void add_currency_commands(CommandSet& set, DataStore& store, finance::RatesClient& rates);

}  // namespace tools
}  // namespace quor
