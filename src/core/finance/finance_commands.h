#pragma once

#include "core/command/command_set.h"

namespace quor {

namespace finance {
class RatesClient;
class RatesAutoRefresh;
}  // namespace finance

// The finance calculators as the "finance" command set; none of them writes anything.
CommandSet finance_commands();

// The calculators and the exchange-rate client's commands, which the program runs.
CommandSet finance_commands(finance::RatesClient& rates, finance::RatesAutoRefresh& refresh);

}  // namespace quor
