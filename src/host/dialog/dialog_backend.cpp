#include "host/dialog/dialog_backend.h"

namespace quor {

std::filesystem::path with_default_extension(const std::filesystem::path& typed,
                                             const std::vector<FileFilter>& filters) {
  if (filters.empty() || filters.front().extensions.empty()) return typed;
  const std::string& extension = filters.front().extensions.front();
  if (extension.empty() || extension.find_first_of("*?") != std::string::npos) return typed;
  if (!typed.has_filename() || typed.has_extension()) return typed;
  std::filesystem::path out = typed;
  out += "." + extension;
  return out;
}

}  // namespace quor
