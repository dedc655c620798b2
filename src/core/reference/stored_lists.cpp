#include "core/reference/stored_lists.h"

#include "core/reference/reference_lists.h"
#include "core/store/settings.h"

namespace quor {

std::vector<std::string> stored_list(Connection& db, std::string_view key) {
  return parse_string_list(get_setting(db, key));
}

}  // namespace quor
