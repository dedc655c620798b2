#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quor {

// A card's colour ends up in the pages' inline styles, and a restored backup or a hand-edited
// setting can carry any text; so every write of a colour takes only "#" and six hexadecimal
// digits, and the saved colours are read back through the same test.

bool is_card_color(std::string_view text);

// Throws std::invalid_argument "Color must be # followed by six hexadecimal digits, not "<text>"".
void require_card_color(std::string_view text);

// The colours of the JSON list in `text`, in order; items that are not colour texts are
// dropped, and missing or unreadable text gives an empty list.
std::vector<std::string> parse_color_list(const std::optional<std::string>& text);

}  // namespace quor
