#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// Distributing a card's balance and allocating a windfall, added to the data set.
void add_fund_distribution_commands(CommandSet& set, DataStore& store);

}  // namespace quor
