#include "core/sqlite/text_functions.h"

#include "core/platform/unicode_text.h"

#include <sqlite3.h>

#include <string_view>

namespace quor {
namespace {

std::string_view text_of(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (bytes == nullptr) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Most stored texts are ASCII, whose lower case is A-Z mapped to a-z: compared in place, a
// search over a million rows needs no copy of any of them. `needle` is in lower case; only the
// places that hold its first character in either case are compared further.
bool lower_contains(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  if (!is_ascii(text)) return lower_case(text).find(needle) != std::string::npos;
  if (!is_ascii(needle) || needle.size() > text.size()) return false;
  const char first = needle.front();
  const char first_upper =
      first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
  const std::size_t last = text.size() - needle.size();
  for (std::size_t at = 0; at <= last; ++at) {
    if (text[at] != first && text[at] != first_upper) continue;
    std::size_t matched = 1;
    while (matched < needle.size() && ascii_lower(text[at + matched]) == needle[matched]) ++matched;
    if (matched == needle.size()) return true;
  }
  return false;
}

void lower_contains_function(sqlite3_context* context, int count, sqlite3_value** values) {
  try {
    const std::string_view needle = text_of(values[0]);
    bool found = false;
    for (int i = 1; i < count && !found; ++i) found = lower_contains(text_of(values[i]), needle);
    sqlite3_result_int(context, found ? 1 : 0);
  } catch (...) {
    // A C callback: the failure (memory, ICU) becomes the statement's error.
    sqlite3_result_error_nomem(context);
  }
}

}  // namespace

void define_text_functions(sqlite3* db) {
  sqlite3_create_function_v2(db, "lower_contains", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                             lower_contains_function, nullptr, nullptr, nullptr);
}

}  // namespace quor
