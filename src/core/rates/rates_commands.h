#pragma once

#include "core/command/command_set.h"

namespace quor::finance {

class RatesClient;
class RatesAutoRefresh;

// The exchange-rate client's commands, added to the "finance" set.
void add_rates_commands(CommandSet& set, RatesClient& client, RatesAutoRefresh& refresh);

}  // namespace quor::finance
