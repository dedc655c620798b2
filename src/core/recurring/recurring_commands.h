#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"
#include "core/recurring/recurring_overview.h"

namespace quor {

// A recurring item with its title, due flag and due label.
Json recurring_row_json(const RecurringRow& row);

// The recurring items' commands in the set "data": list_recurring ... skip_recurring, and the
// recurring manager's recurring_overview and save_recurring_edit.
void add_recurring_commands(CommandSet& set, DataStore& store);

}  // namespace quor
