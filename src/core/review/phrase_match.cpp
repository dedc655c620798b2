/*
 * Matches phrases by walking the text byte by byte. `match_phrase` compares at one fixed position
 * and ignores word limits; the two callers add those, one trying every word start, the other only
 * the start of the text.
 */
#include "core/review/phrase_match.h"

namespace quor {

bool is_ascii_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The cast is needed where char is signed: bytes from 0x80 up would be negative there and fail the
// comparison.
bool is_word_character(char c) {
  return is_ascii_letter(c) || is_ascii_digit(c) || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::size_t skip_spaces(std::string_view text, std::size_t at) {
  while (at < text.size() && is_ascii_space(text[at])) ++at;
  return at;
}

bool word_starts_at(std::string_view text, std::size_t at) {
  return at == 0 || !is_word_character(text[at - 1]);
}

bool word_ends_at(std::string_view text, std::size_t at) {
  return at >= text.size() || !is_word_character(text[at]);
}

// A blank in the phrase consumes white space greedily and cannot fail, so "pick n pay" matches
// both "PICK  N PAY" and "picknpay".
std::size_t match_phrase(std::string_view text, std::size_t at, std::string_view phrase) {
  for (char wanted : phrase) {
    if (wanted == ' ') {
      at = skip_spaces(text, at);
      continue;
    }
    if (at >= text.size() || ascii_lower(text[at]) != ascii_lower(wanted))
      return std::string_view::npos;
    ++at;
  }
  return at;
}

bool contains_phrase(std::string_view text, std::string_view phrase) {
  // A failed position does not end the search: in "Rentokil rent" the first "rent" runs on into a
  // word, the second matches.
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (!word_starts_at(text, at)) continue;
    std::size_t end = match_phrase(text, at, phrase);
    if (end != std::string_view::npos && word_ends_at(text, end)) return true;
  }
  return false;
}

bool begins_with_word(std::string_view text, std::string_view phrase) {
  std::size_t end = match_phrase(text, 0, phrase);
  if (end == std::string_view::npos) return false;
  if (phrase.empty() || !is_ascii_letter(phrase.back())) return true;
  if (end < text.size() && ascii_lower(text[end]) == 's') ++end;
  return word_ends_at(text, end);
}

}  // namespace quor
