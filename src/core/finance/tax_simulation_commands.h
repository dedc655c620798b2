#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// list_tax_simulations, save_tax_simulation, delete_tax_simulation, added to the data set.
void add_tax_simulation_commands(CommandSet& set, DataStore& store);

}  // namespace quor
