#pragma once

#include "core/command/command_set.h"
#include "core/data/database.h"

namespace quor {

// The set "data": get_setting, set_setting, delete_setting (the pages' keys only),
// list_currencies, today_string, current_month_string.
CommandSet data_commands(DataStore& store);

// The same on the process's store.
CommandSet data_commands();

}  // namespace quor
