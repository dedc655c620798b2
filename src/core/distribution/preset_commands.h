#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The windfall and income-allocation presets, added to the data set.
void add_preset_commands(CommandSet& set, DataStore& store);

}  // namespace quor
