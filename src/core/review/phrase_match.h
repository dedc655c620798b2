#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quor {

// Small matchers for the import's text rules. Receipts and statements are matched by hand
// rather than with std::regex, whose recursive matcher can overflow the stack on one long line
// of a file. Letters are compared in ASCII case only; a "word" character is an ASCII letter,
// digit or "_", or any byte of a non-ASCII character, so "café" ends where its "é" ends.

inline bool is_ascii_digit(char c) {
  return c >= '0' && c <= '9';
}
inline bool is_ascii_letter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
// The ASCII white space: blank, tab, line feed, vertical tab, form feed, carriage return.
bool is_ascii_space(char c);
bool is_word_character(char c);
char ascii_lower(char c);

// `at` moved past any run of ASCII white space.
std::size_t skip_spaces(std::string_view text, std::size_t at);

// True when no word character touches position `at` from the left (or from the right).
bool word_starts_at(std::string_view text, std::size_t at);
bool word_ends_at(std::string_view text, std::size_t at);

// Where `phrase` ends when it matches `text` from `at`, letters in any case, each blank of the
// phrase standing for any run of white space or none ("pick n pay" matches "PicknPay");
// npos when it does not match there.
std::size_t match_phrase(std::string_view text, std::size_t at, std::string_view phrase);

// True when the phrase stands in the text as a whole word or phrase (no word character right
// before or after it), anywhere.
bool contains_phrase(std::string_view text, std::string_view phrase);

// True when the text begins with the phrase. A phrase that ends in a letter must end a word
// there, an "s" after it allowed as its plural: "tel" begins "Tel: 011" but not "Telkom", and
// "thank" begins "Thanks for shopping". A phrase that ends in another character ("www.")
// needs nothing after it.
bool begins_with_word(std::string_view text, std::string_view phrase);

}  // namespace quor
