#include "core/ledger/card_colors.h"

#include "core/reference/reference_lists.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quor {

bool is_card_color(std::string_view text) {
  return text.size() == 7 && text[0] == '#' &&
         std::all_of(text.begin() + 1, text.end(),
                     [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

void require_card_color(std::string_view text) {
  if (!is_card_color(text))
    throw std::invalid_argument("Color must be # followed by six hexadecimal digits, not \"" +
                                std::string(text) + "\"");
}

std::vector<std::string> parse_color_list(const std::optional<std::string>& text) {
  std::vector<std::string> colors = parse_string_list(text);
  std::erase_if(colors, [](const std::string& color) { return !is_card_color(color); });
  return colors;
}

}  // namespace quor
