#pragma once

#include "core/sqlite/statement.h"

#include <string>
#include <string_view>

namespace quor {

// Pieces of JSON text written as JavaScript's JSON.stringify writes them, so a backup made here
// reads the same as one the pages would have made.

// A string in double quotes: the quote, the backslash and \b \f \n \r \t escaped by name, any
// other character below U+0020 as \u00xx (lower-case hex), everything else as it is. Bytes that
// are not UTF-8 become U+FFFD, since a JSON text must be UTF-8.
void append_json_string(std::string& out, std::string_view text);

// One stored value: an integer in full, a real as Number.prototype.toString writes it (null for
// an infinity, which JSON cannot hold), a text as a string, NULL as null. No table holds a
// blob; one would be written as its bytes read as text.
void append_json_value(std::string& out, const Statement& row, int column);

}  // namespace quor
