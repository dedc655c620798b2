#include "core/sqlite/text_functions.h"

#include "core/platform/unicode_text.h"

#include <sqlite3.h>

#include <algorithm>
#include <string_view>

namespace quor {
namespace {

std::string_view text_of(sqlite3_value* value) {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
  if (bytes == nullptr) return {};
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Most stored texts are ASCII, whose lower case is A-Z mapped to a-z: compared in place, a
// search over a million rows needs no copy of any of them.
bool lower_contains(std::string_view text, std::string_view needle) {
  if (needle.empty()) return true;
  if (!is_ascii(text)) return lower_case(text).find(needle) != std::string::npos;
  if (!is_ascii(needle)) return false;
  return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                     [](char t, char n) { return ascii_lower(t) == n; }) != text.end();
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
