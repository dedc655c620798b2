#include "core/platform/unicode_text.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// ASCII takes a short way through both; the rest goes through ICU. Each must read as the
// pages' toLowerCase and trim read it.
TEST(UnicodeText, LowerCaseAndTrimOfAsciiAndOtherText) {
  const struct {
    std::string text;
    std::string lower;
    std::string trimmed;
  } cases[] = {
      {"", "", ""},
      {" \t\r\nUber TRIP 12@Z[\x0B\x0C", " \t\r\nuber trip 12@z[\x0B\x0C", "Uber TRIP 12@Z["},
      {"\x1F"
       "A\x7F",
       "\x1F"
       "a\x7F",
       "\x1F"
       "A\x7F"},
      {"\u00A0\u00C9COLE\u2028", "\u00A0\u00E9cole\u2028", "\u00C9COLE"},
      {"\u0130STANBUL \uFEFF", "i\u0307stanbul \uFEFF", "\u0130STANBUL"},
      {"\u1E9E", "\u00DF", "\u1E9E"},
      {"\xE2 x \xE2", "\xEF\xBF\xBD x \xEF\xBF\xBD", "\xE2 x \xE2"},
  };
  for (const auto& [text, lower, trimmed] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(lower_case(text), lower);
    EXPECT_EQ(trim_blanks(text), trimmed);
  }
}

}  // namespace
}  // namespace quor
