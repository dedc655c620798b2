#include "core/receipts/receipt_labels.h"

#include "core/review/phrase_match.h"
#include "core/review/rand_amount.h"

#include <algorithm>
#include <string>

namespace quor {
namespace {

// The letter a character of the word reads as: letters in lower case, and the digits and marks
// that text recognition puts for letters; 0 for anything else, which is dropped.
char letter_of(char c) {
  switch (c) {
    case '0':
      return 'o';
    case '1':
    case '|':
    case '!':
    case 'i':
    case 'I':
      return 'l';
    case '4':
    case '@':
      return 'a';
    case '5':
    case '$':
      return 's';
    case '7':
      return 't';
    case '8':
      return 'b';
    default:
      return is_ascii_letter(c) || is_ascii_digit(c) ? ascii_lower(c) : '\0';
  }
}

// The first word of the line that holds a letter or digit, as letter_of reads it, and where it
// ends in the line.
struct FirstWord {
  std::string letters;
  std::size_t end = 0;
};

FirstWord first_word(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size()) {
    at = skip_spaces(line, at);
    std::string word;
    for (; at < line.size() && !is_ascii_space(line[at]); ++at)
      if (const char letter = letter_of(line[at])) word += letter;
    if (!word.empty()) return {word, at};
  }
  return {};
}

// True when one letter changed, added or dropped turns `a` into `b`.
bool one_edit_apart(std::string_view a, std::string_view b) {
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t front = 0;
  while (front < a.size() && a[front] == b[front]) ++front;
  std::size_t back = 0;
  while (back < a.size() - front && a[a.size() - 1 - back] == b[b.size() - 1 - back]) ++back;
  return front + back >= b.size() - 1 && a != b;
}

bool reads_as_total(const std::string& word) {
  constexpr std::string_view kTotal = "total";
  if (word == kTotal) return true;
  if (word.size() >= 4 && one_edit_apart(word, kTotal)) return true;
  return word.size() >= 3 && kTotal.find(word) != std::string_view::npos;
}

bool reads_as_vat(const std::string& word) {
  // "T" misread as "I" or "1" reads "l"; "V" as "W". Other one-letter changes make real words
  // ("VET", "VAN") that items begin with.
  return word == "vat" || word == "val" || word == "wat";
}

}  // namespace

LineLabel line_label(std::string_view line) {
  const std::string word = first_word(line).letters;
  if (reads_as_total(word)) return LineLabel::total;
  if (reads_as_vat(word)) return LineLabel::vat;
  return LineLabel::none;
}

std::optional<double> labelled_amount(std::string_view line, LineLabel label) {
  if (label == LineLabel::none || line_label(line) != label) return std::nullopt;
  const std::size_t word_end = first_word(line).end;
  std::optional<PriceMatch> price = find_price(line.substr(word_end));
  if (!price) return std::nullopt;
  const std::string_view between = line.substr(word_end, price->start);
  if (std::any_of(between.begin(), between.end(), is_ascii_letter)) return std::nullopt;
  return parse_rand_amount(price->amount);
}

bool holds_unread_amount(std::string_view line) {
  if (find_price(line)) return false;
  for (std::size_t at = 0; at + 1 < line.size(); ++at) {
    const std::size_t after_r = skip_spaces(line, at + 1);
    if ((line[at] == 'R' || line[at] == 'r') && after_r < line.size() &&
        is_ascii_digit(line[after_r]))
      return true;
    if (is_ascii_digit(line[at]) && (line[at + 1] == '.' || line[at + 1] == ',') &&
        at + 2 < line.size() && is_ascii_digit(line[at + 2]))
      return true;
  }
  return false;
}

}  // namespace quor
