/*
 * Reads form fields as typed text, keeping apart a blank, which counts as 0 or "", and a wrong
 * value, which is refused.
 */
#include "core/calculators/typed_fields.h"
#include "core/money/money_text.h"

#include "core/platform/unicode_text.h"

#include <stdexcept>

namespace quor::tools {

bool is_blank(const std::string& text) {
  return trim_blanks(text).empty();
}

std::optional<double> number_or_zero(const std::string& text) {
  // Blanks are settled first, so that nullopt from here means only unreadable text.
  if (is_blank(text)) return 0.0;
  return parse_number(text);
}

std::string field_text(const Json& fields, std::string_view key) {
  auto found = fields.find(key);
  if (found == fields.end() || found->is_null()) return "";
  if (!found->is_string())
    throw std::invalid_argument("The field `" + std::string(key) + "` must be text");
  return found->get<std::string>();
}

}  // namespace quor::tools
