/*
 * Applies the one rule of the accounts table's color column to testing a text, refusing it and
 * filtering a saved list, so the three cannot disagree on what a colour is.
 */
#include "core/ledger/card_colors.h"

#include "core/reference/reference_lists.h"
#include "core/store/column_checks.h"

#include <algorithm>

namespace quor {

bool is_card_color(std::string_view text) {
  return !text_break(rule_of("accounts", "color"), text);
}

void require_card_color(std::string_view text) {
  require_stored(rule_of("accounts", "color"), std::string(text));
}

std::vector<std::string> parse_color_list(const std::optional<std::string>& text) {
  std::vector<std::string> colors = parse_string_list(text);
  std::erase_if(colors, [](const std::string& color) { return !is_card_color(color); });
  return colors;
}

}  // namespace quor
