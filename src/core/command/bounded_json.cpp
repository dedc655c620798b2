/*
 * Nesting depth is measured in one pass over the raw text, without recursion, so the check can run
 * before a parser builds a tree. The two refusals only build and return an error.
 */
#include "core/command/bounded_json.h"

#include <string>

namespace quor {

CommandError body_too_deep(std::string_view command) {
  return CommandError("invalid args `body` for command `" + std::string(command) +
                      "`: nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
}

CommandError body_not_arguments(std::string_view command) {
  return CommandError("invalid args `body` for command `" + std::string(command) +
                      "`: expected a JSON object of arguments");
}

bool nested_deeper_than(std::string_view text, int limit) {
  int depth = 0;
  bool in_string = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      if (c == '\\') {
        // Skips the escaped character: in `["\"[[["]` the inner quote does not end the string, so
        // its brackets stay uncounted.
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

}  // namespace quor
