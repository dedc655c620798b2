#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quor {

// Text rules for names and descriptions typed by the user, on UTF-8 text. White space is what
// the web view's String.prototype.trim removes (the space separators, tab, the line breaks and
// U+FEFF), so the core and the pages agree on where a name starts and ends. Case mappings are
// Unicode's full, locale-independent ones, as toLowerCase and toUpperCase apply them.

// The text without white space at either end.
std::string trim_blanks(std::string_view text);

// The words of the text: the pieces between runs of white space, none of them empty.
std::vector<std::string> split_words(std::string_view text);

std::string lower_case(std::string_view text);

// Whether every byte of the text is ASCII, whose case mappings are A-Z to a-z and back.
bool is_ascii(std::string_view text);

// The first character in title case (a letter's upper case; the digraph "ǆ" becomes "ǅ"),
// the rest in lower case.
std::string title_case_word(std::string_view word);

// True when `word` occurs in `text` with no letter, digit or underscore right before or after
// it.
bool contains_whole_word(std::string_view text, std::string_view word);

// Keys that sort the texts in the order of the alphabet rather than of character codes ("apple
// TV" before "Bank charges"), as the web view's localeCompare does: ICU's root collation, one
// key per text, compared as plain strings.
std::vector<std::string> collation_keys(const std::vector<std::string>& texts);

}  // namespace quor
