/*
 * Decides whether a caller may run a command and whether a path lies within the file commands'
 * scope. Paths are resolved both when stored and when asked about, so both sides compare in the
 * same form.
 */
#include "host/dispatch/permissions.h"

namespace quor {

PermissionTable::PermissionTable(const std::vector<std::string>& granted_commands)
    : granted_(granted_commands.begin(), granted_commands.end()) {}

bool PermissionTable::allows(const std::string& window_label, bool from_app_origin,
                             const std::string& command) const {
  return window_label == "main" && from_app_origin && granted_.count(command) > 0;
}

FileScope::FileScope(std::filesystem::path app_data_folder)
    : app_data_folder_(resolved(app_data_folder)) {}

bool FileScope::allows(const std::filesystem::path& path) const {
  std::filesystem::path target = resolved(path);
  if (is_within(target, app_data_folder_)) return true;
  // The app folder never changes after construction and is checked without the lock; the picked
  // files and folders can grow during a call.
  std::lock_guard lock(mutex_);
  if (files_.count(target)) return true;
  for (const Folder& folder : folders_) {
    if (target == folder.path) return true;
    if (!is_within(target, folder.path)) continue;
    // Without recursive only direct children pass: for /d, /d/a does and /d/b/a does not.
    if (folder.recursive || target.parent_path() == folder.path) return true;
  }
  return false;
}

void FileScope::allow_file(const std::filesystem::path& file) {
  std::lock_guard lock(mutex_);
  files_.insert(resolved(file));
}

void FileScope::allow_folder(const std::filesystem::path& folder, bool recursive) {
  std::lock_guard lock(mutex_);
  folders_.push_back({resolved(folder), recursive});
}

}  // namespace quor
