#include "host/sql/connection_url.h"

#include "core/platform/app_paths.h"
#include "core/platform/real_paths.h"

#include <stdexcept>

namespace quor {

std::filesystem::path database_file(const std::string& connection_string) {
  std::size_t colon = connection_string.find(':');
  if (colon == std::string::npos || connection_string.compare(0, colon, "sqlite") != 0)
    throw std::runtime_error("invalid connection url: " + connection_string);
  const std::filesystem::path folder = ensure_app_data_folder();
  const std::filesystem::path file = folder / connection_string.substr(colon + 1);
  // An absolute name replaces the folder when joined, and ".." climbs out of it; either would
  // let a page create databases anywhere. Links are followed as far as they exist.
  const std::filesystem::path real_file = resolved(file);
  const std::filesystem::path real_folder = resolved(folder);
  if (!is_within(real_file, real_folder) || real_file == real_folder)
    throw std::runtime_error("forbidden path: " + file.string());
  return file;
}

}  // namespace quor
