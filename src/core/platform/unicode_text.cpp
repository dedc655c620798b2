#include "core/platform/unicode_text.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace quor {
namespace {

bool is_blank(UChar32 c) {
  // ASCII, most of what is read, without a look-up of its class: the one space separator is
  // the space itself.
  if (c >= 0 && c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  switch (c) {
    case 0x09:
    case 0x0A:
    case 0x0B:
    case 0x0C:
    case 0x0D:
    case 0x2028:
    case 0x2029:
    case 0xFEFF:
      return true;
    default:
      return c >= 0 && u_charType(c) == U_SPACE_SEPARATOR;
  }
}

bool is_word_character(UChar32 c) {
  return c == '_' || (c >= 0 && u_isalnum(c));
}

// The code point that starts at byte `i`, and `i` moved past it; a malformed sequence reads
// as a negative value.
UChar32 next_code_point(std::string_view text, std::size_t& i) {
  UChar32 c = 0;
  auto length = static_cast<std::int32_t>(text.size());
  auto at = static_cast<std::int32_t>(i);
  U8_NEXT(reinterpret_cast<const std::uint8_t*>(text.data()), at, length, c);
  i = static_cast<std::size_t>(at);
  return c;
}

UChar32 code_point_before(std::string_view text, std::size_t i) {
  UChar32 c = 0;
  auto at = static_cast<std::int32_t>(i);
  U8_PREV(reinterpret_cast<const std::uint8_t*>(text.data()), 0, at, c);
  return c;
}

std::string to_utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::string trim_blanks(std::string_view text) {
  std::size_t start = 0;
  std::size_t end = 0;
  bool seen = false;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t at = i;
    if (is_blank(next_code_point(text, i))) continue;
    if (!seen) start = at;
    seen = true;
    end = i;
  }
  return seen ? std::string(text.substr(start, end - start)) : std::string();
}

std::vector<std::string> split_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t at = i;
    if (is_blank(next_code_point(text, i))) {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.append(text.substr(at, i - at));
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

// Eight bytes at a time: a search over a million rows tests three texts of each.
bool is_ascii(std::string_view text) {
  std::size_t at = 0;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, sizeof word);
    if ((word & 0x8080808080808080ULL) != 0) return false;
  }
  for (; at < text.size(); ++at)
    if (static_cast<unsigned char>(text[at]) >= 0x80) return false;
  return true;
}

std::string lower_case(std::string_view text) {
  // ASCII in place: an import reads the descriptions of 10 000 rows, and ICU's conversions
  // and mapping cost many times the text's own length.
  if (is_ascii(text)) {
    std::string lower(text);
    for (char& c : lower)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
  }
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
  return to_utf8(unicode.toLower(icu::Locale::getRoot()));
}

std::string title_case_word(std::string_view word) {
  icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(word);
  // The whole word is one title unit starting at its first character, whatever that is: no
  // word-break analysis, no moving on to the first letter.
  unicode.toTitle(nullptr, icu::Locale::getRoot(),
                  U_TITLECASE_WHOLE_STRING | U_TITLECASE_NO_BREAK_ADJUSTMENT);
  return to_utf8(unicode);
}

bool contains_whole_word(std::string_view text, std::string_view word) {
  if (word.empty()) return false;
  for (std::size_t at = text.find(word); at != std::string_view::npos;
       at = text.find(word, at + 1)) {
    std::size_t end = at + word.size();
    bool open_before = at == 0 || !is_word_character(code_point_before(text, at));
    bool open_after = end == text.size() || !is_word_character(next_code_point(text, end));
    if (open_before && open_after) return true;
  }
  return false;
}

std::vector<std::string> collation_keys(const std::vector<std::string>& texts) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> collator(
      icu::Collator::createInstance(icu::Locale::getRoot(), status));
  // Without ICU's collation data the texts keep their character-code order.
  if (U_FAILURE(status) || !collator) return texts;
  std::vector<std::string> keys;
  keys.reserve(texts.size());
  for (const std::string& text : texts) {
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    std::string key(static_cast<std::size_t>(collator->getSortKey(unicode, nullptr, 0)), '\0');
    collator->getSortKey(unicode, reinterpret_cast<std::uint8_t*>(key.data()),
                         static_cast<std::int32_t>(key.size()));
    keys.push_back(std::move(key));
  }
  return keys;
}

}  // namespace quor
