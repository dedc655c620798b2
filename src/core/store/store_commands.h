#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The store's own operations, added to the data set: get_setting, set_setting, delete_setting
// (the pages' keys only), list_currencies, today_string, current_month_string.
void add_store_commands(CommandSet& set, DataStore& store);

}  // namespace quor
