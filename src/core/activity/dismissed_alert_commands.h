#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// list_dismissed_alert_keys, dismiss_alert, added to the data set.
void add_dismissed_alert_commands(CommandSet& set, DataStore& store);

}  // namespace quor
