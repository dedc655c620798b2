/*
 * Reads, stores and removes single values in the `settings` table by key, with key and value bound
 * as parameters.
 */
#include "core/store/settings.h"

#include "core/store/column_checks.h"

namespace quor {

std::optional<std::string> get_setting(Connection& connection, std::string_view key) {
  std::optional<std::string> value;
  for_each_row(connection, "SELECT value FROM settings WHERE key = ? LIMIT 1", {std::string(key)},
               [&](const Statement& row) { value = row.column_text(0); });
  return value;
}

ExecuteResult set_setting(Connection& connection, std::string_view key, std::string_view value) {
  std::string stored(value);
  // Both column rules are applied before the INSERT, so a refused key or value leaves the earlier
  // setting as it was.
  require_stored(rule_of("settings", "key"), std::string(key));
  require_stored(rule_of("settings", "value"), stored, "Setting " + std::string(key));
  // An existing key has its row updated in place.
  return execute(connection,
                 "INSERT INTO settings (key, value) VALUES (?, ?)"
                 " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 {std::string(key), std::move(stored)});
}

ExecuteResult delete_setting(Connection& connection, std::string_view key) {
  return execute(connection, "DELETE FROM settings WHERE key = ?", {std::string(key)});
}

}  // namespace quor
