#pragma once

#include "core/sqlite/connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The list of the user's own names stored under `key` (CUSTOM_CATEGORIES_KEY and the like),
// read with parse_string_list: empty when the setting is missing or unreadable.
std::vector<std::string> stored_list(Connection& db, std::string_view key);

}  // namespace quor
