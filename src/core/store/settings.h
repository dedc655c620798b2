#pragma once

#include "core/sqlite/connection.h"
#include "core/sqlite/query.h"

#include <optional>
#include <string>
#include <string_view>

namespace quor {

// The value stored under `key` in `settings`, or nullopt when there is none (a missing key is
// not a failure: its default applies).
std::optional<std::string> get_setting(Connection& connection, std::string_view key);

// Stores `value` under `key`, replacing an earlier value.
ExecuteResult set_setting(Connection& connection, std::string_view key, std::string_view value);

// Removes `key`; nothing happens when it is not there.
ExecuteResult delete_setting(Connection& connection, std::string_view key);

}  // namespace quor
