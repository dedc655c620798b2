#pragma once

#include "core/command/args.h"

#include <string_view>

namespace quor {

// The deepest nesting of arrays and objects that any JSON the program reads may have. A real
// call or stored value nests a handful of levels; nlohmann copies a value recursively, and an
// argument of about 100 000 levels overflowed the stack of the thread that copied it.
inline constexpr int kMaxJsonDepth = 256;

// The refusals of a call's body that nests deeper than kMaxJsonDepth, or that is no JSON
// object of arguments (nor null, nor an array).
CommandError body_too_deep(std::string_view command);
CommandError body_not_arguments(std::string_view command);

// Whether `text` opens more than `limit` arrays and objects inside one another. Brackets inside
// strings do not count; the text need not be valid JSON.
bool nested_deeper_than(std::string_view text, int limit);

// `text` parsed, or a discarded value when it is not JSON or nests deeper than kMaxJsonDepth,
// so that callers treat a value too deep to handle as one they cannot read.
template <class J = Json>
J parse_bounded_json(std::string_view text) {
  if (nested_deeper_than(text, kMaxJsonDepth)) return J(J::value_t::discarded);
  return J::parse(text, nullptr, false);
}

}  // namespace quor
