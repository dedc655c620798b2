#pragma once

#include "core/command/command_set.h"
#include "core/store/database.h"

namespace quor {

// The recurring items' commands in the set "data": list_recurring ... skip_recurring, and the
// recurring manager's recurring_overview and save_recurring_edit.
void add_recurring_commands(CommandSet& set, DataStore& store);

}  // namespace quor
