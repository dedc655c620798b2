#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// load_dashboard and read_dashboard {segment?, selectedAccountId?, showHidden?, month?, today?,
// search?, recentLimit?}: the snapshot of dashboard_json.h with the month and today it was
// read for. load_dashboard first posts the due recurring items (process_due_recurring, one
// posting at a time, whoever asks) and adds `postedCount`, the items this call advanced.
void add_dashboard_commands(CommandSet& set, DataStore& store);

}  // namespace quor
