#pragma once

#include "core/sqlite/connection.h"

#include <string>
#include <string_view>
#include <vector>

namespace quor {

// The list of the user's own names stored under `key` (CUSTOM_CATEGORIES_KEY and the like),
// read with parse_string_list: empty when the setting is missing or unreadable.
std::vector<std::string> stored_list(Connection& db, std::string_view key);

// Adds a category to the user's own list and answers it: the name trimmed, appended to the
// setting CUSTOM_CATEGORIES_KEY unless the merged list (merge_categories of the user's list and
// `in_use`) already holds exactly that text. A blank name adds nothing and answers "".
std::string add_custom_category(Connection& db, std::string_view name,
                                const std::vector<std::string>& in_use);

}  // namespace quor
