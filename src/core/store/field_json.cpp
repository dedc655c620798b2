/*
 * Turns arguments into text fields and text into JSON, where invalid UTF-8 becomes null and keeps
 * its place in a list.
 */
#include "core/store/field_json.h"

#include "core/platform/text_encoding.h"

namespace quor {

std::string field_arg(const Args& args, std::string_view key) {
  return args.value_or<std::string>(key, "");
}

Json text_json(const std::string& text) {
  if (!is_valid_utf8(text)) return nullptr;
  return text;
}

Json text_list_json(const std::vector<std::string>& texts) {
  Json list = Json::array();
  for (const std::string& text : texts) list.push_back(text_json(text));
  return list;
}

}  // namespace quor
