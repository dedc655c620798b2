#pragma once

#include "core/command/command_set.h"
#include "core/database/database.h"

namespace quor {

// The set "alerts": refresh_alerts (the active notifications for today's local month, as
// records {key, severity, title, detail, href}) and dismiss_alert {key}.
CommandSet alerts_commands(DataStore& store);

// The same on the process's store.
CommandSet alerts_commands();

}  // namespace quor
