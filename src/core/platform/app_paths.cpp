/*
 * Works out the application's per-user folders from the environment on every call. Only
 * ensure_app_data_folder touches the disk; the other two just compose a path.
 */
#include "core/platform/app_paths.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quor {
namespace {

// The XDG base-directory rule: a variable that is unset, empty or relative is ignored.
std::filesystem::path xdg_base(const char* variable, const char* fallback_below_home) {
  // An empty value fails the '/' test too. HOME is read only after this, so an absolute XDG
  // variable works without it.
  if (const char* value = std::getenv(variable); value && *value == '/') return value;
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home != '/') throw std::runtime_error("No App config path was found!");
  return std::filesystem::path(home) / fallback_below_home;
}

}  // namespace

std::filesystem::path app_data_folder() {
  return xdg_base("XDG_DATA_HOME", ".local/share") / kAppIdentifier;
}

std::filesystem::path ensure_app_data_folder() {
  std::filesystem::path folder = app_data_folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The second test catches a path that exists without being a folder.
  if (error || !std::filesystem::is_directory(folder))
    throw std::runtime_error("Couldn't create app config dir");
  return folder;
}

std::filesystem::path web_view_data_folder() {
  return xdg_base("XDG_CACHE_HOME", ".cache") / kAppIdentifier;
}

}  // namespace quor
