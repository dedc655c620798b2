#include "host/sql/connection_url.h"

#include "core/platform/app_paths.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace quor {

std::filesystem::path database_file(const std::string& connection_string) {
  std::size_t colon = connection_string.find(':');
  if (colon == std::string::npos || connection_string.compare(0, colon, "sqlite") != 0)
    throw std::runtime_error("invalid connection url: " + connection_string);
  const std::filesystem::path folder = ensure_app_data_folder();
  const std::filesystem::path file = folder / connection_string.substr(colon + 1);
  // An absolute name replaces the folder when joined, and ".." climbs out of it; either would
  // let a page create databases anywhere. Links are followed as far as they exist.
  std::error_code error;
  const std::filesystem::path real_folder = std::filesystem::weakly_canonical(folder, error);
  const std::filesystem::path real_file = std::filesystem::weakly_canonical(file, error);
  auto [inside, _] =
      std::mismatch(real_folder.begin(), real_folder.end(), real_file.begin(), real_file.end());
  if (error || inside != real_folder.end() || real_file == real_folder)
    throw std::runtime_error("forbidden path: " + file.string());
  return file;
}

}  // namespace quor
