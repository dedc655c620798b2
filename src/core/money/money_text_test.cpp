/*
 * Pins how typed amounts are read and bounded, running sample texts through the reader and the
 * parsers built on its rules. The table test looks at the kind and value the reader returns, while
 * the later tests look at what callers get: a number, nullopt or an exception. The tests share no
 * state, so their order does not matter.
 */
#include "core/money/money_text.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quor {
namespace {

using Kind = MoneyText::Kind;

// Turns the exception's message into a string that can be compared; an exception of another type
// is not caught here and fails the test.
std::string refusal_of(const std::string& text) {
  try {
    parse_money_text(text);
  } catch (const std::invalid_argument& refusal) {
    return refusal.what();
  }
  return "no refusal";
}

struct Case {
  const char* text;
  Kind kind;
  // Rows without a number leave this at 0, so the table also checks that the reader sets no value
  // for empty or refused text.
  double value = 0;
};

TEST(MoneyText, ReadsTheDecimalCommaAndThousandsGroups) {
  const Case cases[] = {
      {"25 000,00", Kind::number, 25000},
      // Money as the pages print it, with a no-break space.
      {"25\xC2\xA0"
       "000,00",
       Kind::number, 25000},
      {"25,000.00", Kind::number, 25000},
      {"1,5", Kind::number, 1.5},
      {"1,50", Kind::number, 1.5},
      {"1,500", Kind::number, 1500},
      {"1.234,56", Kind::number, 1234.56},
      {"1,234,567.89", Kind::number, 1234567.89},
      {"12.5", Kind::number, 12.5},
      {".5", Kind::number, 0.5},
      {"12.", Kind::number, 12},
      {"", Kind::empty},
      {"   ", Kind::empty},
      {"-", Kind::not_a_number},
      {".", Kind::not_a_number},
      {",", Kind::not_a_number},
      // Groups must be whole, and a separator that could be either is never guessed at.
      {"1,2,3", Kind::not_a_number},
      {"1,5000", Kind::not_a_number},
      {"12,345,67", Kind::not_a_number},
      {"1.2.3", Kind::not_a_number},
      {"1.234,5,6", Kind::not_a_number},
      {"5,", Kind::not_a_number},
      {"1e5", Kind::not_a_number},
      {"+5", Kind::not_a_number},
      {"-40,25", Kind::not_a_number},
      {"R 100", Kind::not_a_number},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MoneyText read = read_money_text(c.text);
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_DOUBLE_EQ(read.value, c.value);
  }
}

TEST(MoneyText, RefusesAmountsBeyondOneTrillion) {
  EXPECT_DOUBLE_EQ(read_money_text("1 000 000 000 000").value, 1e12);
  // Just above the limit by a decimal part, then by a whole unit, then 400 digits, which is beyond
  // what a double can hold.
  const std::string too_large[] = {"1000000000000,01", "1 000 000 000 001", std::string(400, '9')};
  for (const std::string& text : too_large) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read_money_text(text).kind, Kind::too_large);
    EXPECT_EQ(refusal_of(text), "Amount is too large.");
  }
}

TEST(MoneyText, PositiveAmountsAreAboveZero) {
  // Reads as a valid number, 0, and is turned down only because the amount must be above 0.
  EXPECT_EQ(parse_positive_amount("0,00"), std::nullopt);
  EXPECT_EQ(parse_positive_amount("-5"), std::nullopt);
  EXPECT_EQ(parse_positive_amount("abc"), std::nullopt);
  EXPECT_EQ(parse_positive_amount("8 500"), 8500);
}

// A rate, a term or an age reads as an amount does: a minus makes it no number there too.
TEST(MoneyText, NumbersTakeNoSign) {
  EXPECT_EQ(parse_number("12,5"), 12.5);
  EXPECT_EQ(parse_number("0"), 0);
  EXPECT_EQ(parse_number("-5"), std::nullopt);
  // Dropping the space must not detach the minus and let the text read as 5.
  EXPECT_EQ(parse_number("- 5"), std::nullopt);
  EXPECT_EQ(parse_number(""), std::nullopt);
}

}  // namespace
}  // namespace quor
