#pragma once

#include "core/platform/real_paths.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace quor {

// Which commands a page may call: granted to window "main" on the app origin only.
class PermissionTable {
 public:
  explicit PermissionTable(const std::vector<std::string>& granted_commands);

  bool allows(const std::string& window_label, bool from_app_origin,
              const std::string& command) const;

 private:
  std::set<std::string> granted_;
};

// Which paths the file commands may touch: the application-data folder and everything below
// it, plus what the user picked in a dialog while the program runs. Paths are compared by
// their components after resolving symbolic links, so a sibling folder whose name merely
// starts with the same letters is outside. Safe to use from several threads.
class FileScope {
 public:
  explicit FileScope(std::filesystem::path app_data_folder);

  bool allows(const std::filesystem::path& path) const;
  void allow_file(const std::filesystem::path& file);
  void allow_folder(const std::filesystem::path& folder, bool recursive);

 private:
  struct Folder {
    std::filesystem::path path;
    bool recursive;
  };

  std::filesystem::path app_data_folder_;
  mutable std::mutex mutex_;
  std::set<std::filesystem::path> files_;
  std::vector<Folder> folders_;
};

}  // namespace quor
