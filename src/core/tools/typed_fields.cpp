/*
 * Reads blank form text as 0 and hands other text to parse_number, whose result is passed on
 * unchanged.
 */
#include "core/tools/typed_fields.h"
#include "core/money/money_text.h"

#include "core/platform/unicode_text.h"

namespace quor::tools {

bool is_blank(const std::string& text) {
  return trim_blanks(text).empty();
}

std::optional<double> number_or_zero(const std::string& text) {
  if (is_blank(text)) return 0.0;
  return parse_number(text);
}

}  // namespace quor::tools
