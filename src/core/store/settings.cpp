#include "core/store/settings.h"

namespace quor {

std::optional<std::string> get_setting(Connection& connection, std::string_view key) {
  std::optional<std::string> value;
  for_each_row(connection, "SELECT value FROM settings WHERE key = ? LIMIT 1", {std::string(key)},
               [&](const Statement& row) { value = row.column_text(0); });
  return value;
}

ExecuteResult set_setting(Connection& connection, std::string_view key, std::string_view value) {
  return execute(connection,
                 "INSERT INTO settings (key, value) VALUES (?, ?)"
                 " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 {std::string(key), std::string(value)});
}

ExecuteResult delete_setting(Connection& connection, std::string_view key) {
  return execute(connection, "DELETE FROM settings WHERE key = ?", {std::string(key)});
}

}  // namespace quor
