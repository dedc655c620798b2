#pragma once

#include <filesystem>

namespace quor {

inline constexpr const char* kAppIdentifier = "com.quor.desktop";

// $XDG_DATA_HOME/com.quor.desktop, or ~/.local/share/com.quor.desktop when the variable is
// unset or not absolute. Throws std::runtime_error("No App config path was found!") when
// neither it nor HOME gives an absolute folder. Creates nothing.
std::filesystem::path app_data_folder();

// The same folder, created with its missing parents; throws
// std::runtime_error("Couldn't create app config dir") when that fails.
std::filesystem::path ensure_app_data_folder();

// $XDG_CACHE_HOME/com.quor.desktop (default ~/.cache/...): the web view's own profile,
// outside the application-data folder.
std::filesystem::path web_view_data_folder();

}  // namespace quor
