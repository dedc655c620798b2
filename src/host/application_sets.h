#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

namespace finance {
class RatesClient;
class RatesAutoRefresh;
}  // namespace finance

// The set "data": the store's operations, whichever domain area holds them.
CommandSet data_commands(DataStore& store);

// The set "finance": the calculators, the exchange-rate client and the transaction entry.
CommandSet finance_commands(DataStore& store, finance::RatesClient& rates,
                            finance::RatesAutoRefresh& refresh);

// The set "dashboard": the dashboard's own reads over every transaction.
CommandSet dashboard_commands(DataStore& store);

}  // namespace quor
