#include "core/store/field_json.h"

#include "core/platform/text_encoding.h"

namespace quor {

Json text_json(const std::string& text) {
  if (!is_valid_utf8(text)) return nullptr;
  return text;
}

}  // namespace quor
