#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <string>
#include <vector>

namespace quor {

// The keys of the notifications the user dismissed; a key stays until a reset or a restore
// empties the table.
std::vector<std::string> list_dismissed_alert_keys(Connection& connection);

// Records the key as dismissed now (again, when it was dismissed before).
ExecuteResult dismiss_alert(Connection& connection, const std::string& key);

}  // namespace quor
