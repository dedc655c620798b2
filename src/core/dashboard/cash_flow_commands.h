#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// build_forecast {today?}: {startingValue, points, totals}; points are {date, balance, income,
// expenses, recurringExpenses} from today to day 90, totals {days30, days60, days90} each
// {income, expenses, net, balanceChange}.
void add_cash_flow_commands(CommandSet& set, DataStore& store);

}  // namespace quor
