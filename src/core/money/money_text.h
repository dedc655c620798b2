#pragma once

#include <optional>
#include <string_view>

namespace quor {

// A typed amount: the amount fields' text as the user typed it, read the same way by every
// command that takes one.

// The whole text, blanks around it allowed, read as a finite number above 0; nullopt for an
// empty text and for anything else ("1.5x", ".", "0", "-3").
std::optional<double> parse_positive_amount(std::string_view text);

}  // namespace quor
