#pragma once

#include <string_view>
#include <vector>

namespace quor {

// Who reads and writes a key: the pages (through the data commands) or the core alone. The
// PIN's hash and salt and the exchange-rate cache never leave the core.
enum class SettingOwner { pages, core };

struct SettingKey {
  std::string_view name;
  SettingOwner owner;
  std::string_view table;  // "settings", or "app_meta" for internal markers
};

// Every key in use, in one list.
const std::vector<SettingKey>& setting_keys();

// Throws "setting `<key>` is not available to pages" unless `key` is a pages' key in
// `settings`.
void require_page_setting(std::string_view key);

}  // namespace quor
