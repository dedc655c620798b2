#include "host/sql/connection_url.h"

#include "core/platform/app_paths.h"

#include <stdexcept>

namespace quor {

std::filesystem::path database_file(const std::string& connection_string) {
  std::size_t colon = connection_string.find(':');
  if (colon == std::string::npos || connection_string.compare(0, colon, "sqlite") != 0)
    throw std::runtime_error("invalid connection url: " + connection_string);
  return ensure_app_data_folder() / connection_string.substr(colon + 1);
}

}  // namespace quor
