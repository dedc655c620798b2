#include "core/platform/real_paths.h"

#include <algorithm>
#include <system_error>

namespace quor {

std::filesystem::path resolved(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::path out = std::filesystem::weakly_canonical(path, error);
  return error ? path.lexically_normal() : out;
}

bool is_within(const std::filesystem::path& path, const std::filesystem::path& folder) {
  auto [folder_end, path_at] =
      std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  // A trailing separator shows up as one empty last component; it still means the folder.
  return folder_end == folder.end() ||
         (std::next(folder_end) == folder.end() && folder_end->empty());
}

}  // namespace quor
