/*
 * Checks the depth scan alone on short texts and at the limit, then the parser built on it, where
 * too deep and malformed input must both come back as a discarded value.
 */
#include "core/command/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace quor {
namespace {

// With `{"x":` as the opener the innermost object has no value, so that text suits only the scan,
// not the parser.
std::string nested(int levels, const std::string& open = "[", const std::string& close = "]") {
  std::string text;
  for (int i = 0; i < levels; ++i) text += open;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

TEST(BoundedJson, CountsOnlyBracketsOutsideStrings) {
  struct Case {
    std::string text;
    int limit;
    bool deeper;
  };
  const Case cases[] = {
      {"{}", 1, false},
      {"{\"a\":[1]}", 1, true},
      {"{\"a\":[1]}", 2, false},
      {"[[],[],[]]", 2, false},
      {"\"[[[[\"", 1, false},
      {"[\"\\\"[[[\"]", 1, false},
      {"]]]][[", 1, true},
      {nested(kMaxJsonDepth), kMaxJsonDepth, false},
      {nested(kMaxJsonDepth + 1, "{\"x\":", "}"), kMaxJsonDepth, true},
  };
  for (const Case& c : cases) EXPECT_EQ(nested_deeper_than(c.text, c.limit), c.deeper) << c.text;
}

TEST(BoundedJson, ParsesUpToTheBoundAndDiscardsBeyond) {
  EXPECT_TRUE(parse_bounded_json(nested(kMaxJsonDepth)).is_array());
  EXPECT_TRUE(parse_bounded_json(nested(kMaxJsonDepth + 1)).is_discarded());
  // Deep enough to overflow a stack when copied, as a crafted argument did.
  EXPECT_TRUE(parse_bounded_json(nested(100000)).is_discarded());
  // One open brace passes the depth check, so here it is the parser that discards, with its
  // exceptions turned off.
  EXPECT_TRUE(parse_bounded_json("{").is_discarded());
}

}  // namespace
}  // namespace quor
