/*
 * Reads the user's own name lists from the settings and appends new categories, rewriting the
 * whole JSON list each time.
 */
#include "core/reference/stored_lists.h"

#include "core/platform/unicode_text.h"
#include "core/reference/reference_lists.h"
#include "core/store/settings.h"
#include "core/store/value_checks.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace quor {

std::vector<std::string> stored_list(Connection& db, std::string_view key) {
  return parse_string_list(get_setting(db, key));
}

std::string add_custom_category(Connection& db, std::string_view name,
                                const std::vector<std::string>& in_use) {
  const std::string category = trim_blanks(name);
  require_text(category, "Category", kShortTextLength);
  if (category.empty()) return category;
  // Kept apart from `merged`, since only the user's own names are written back; saving the merged
  // list would copy the built-ins into the setting.
  std::vector<std::string> custom = stored_list(db, CUSTOM_CATEGORIES_KEY);
  const std::vector<std::string> merged = merge_categories(custom, in_use);
  // Case counts: "food" is added beside "Food".
  if (std::find(merged.begin(), merged.end(), category) != merged.end()) return category;
  custom.push_back(category);
  set_setting(db, CUSTOM_CATEGORIES_KEY, nlohmann::json(custom).dump());
  return category;
}

}  // namespace quor
