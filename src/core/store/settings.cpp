#include "core/store/settings.h"

#include "core/store/value_checks.h"

namespace quor {
namespace {

// Settings hold lists and records as JSON (custom lists, saved scenarios, wallet holdings, the
// rates cache): far larger than one field, still bounded.
constexpr std::size_t kSettingLength = 1000000;

}  // namespace

std::optional<std::string> get_setting(Connection& connection, std::string_view key) {
  std::optional<std::string> value;
  for_each_row(connection, "SELECT value FROM settings WHERE key = ? LIMIT 1", {std::string(key)},
               [&](const Statement& row) { value = row.column_text(0); });
  return value;
}

ExecuteResult set_setting(Connection& connection, std::string_view key, std::string_view value) {
  std::string stored(value);
  require_text(std::string(key), "Setting", kShortTextLength);
  require_text(stored, "Setting " + std::string(key), kSettingLength);
  return execute(connection,
                 "INSERT INTO settings (key, value) VALUES (?, ?)"
                 " ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 {std::string(key), std::move(stored)});
}

ExecuteResult delete_setting(Connection& connection, std::string_view key) {
  return execute(connection, "DELETE FROM settings WHERE key = ?", {std::string(key)});
}

}  // namespace quor
