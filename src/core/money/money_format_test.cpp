/*
 * Checks the money and number texts against a JSON table and fixed cases, and the currency table's
 * size, first entry and fallback.
 */
#include "core/money/money_format.h"

#include "core/command/args.h"
#include "core/money/currencies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace quor {
namespace {

// The same table checks the pages' formatter (tests/unit/money.test.mjs).
TEST(MoneyFormat, MatchesTheSharedTable) {
  std::ifstream file(QUOR_MONEY_FORMAT_TABLE);
  ASSERT_TRUE(file) << QUOR_MONEY_FORMAT_TABLE;
  Json table = Json::parse(file);
  // Keeps a table that was emptied or cut short from passing with hardly a case checked.
  ASSERT_GT(table["cases"].size(), 10u);
  for (const Json& c : table["cases"]) {
    double amount = c["amount"].get<double>();
    std::string code = c["code"];
    SCOPED_TRACE(c.dump());
    EXPECT_EQ(format_money(amount, code), c["money"].get<std::string>());
    EXPECT_EQ(format_signed_money(amount, code), c["signed"].get<std::string>());
  }
}

// Guards the table test above: were the sign lost in parsing, its -0.0 case would only repeat the
// one for 0.
TEST(MoneyFormat, MinusZeroReachesTheFormatterAsMinusZero) {
  // The table's -0.0 case means something only if the value keeps its sign when read.
  EXPECT_TRUE(std::signbit(Json::parse("-0.0").get<double>()));
}

// The same texts as the pages' formatNumber (tests/unit/money.test.mjs).
TEST(MoneyFormat, NumbersReadAsMoneyDoes) {
  struct Case {
    double value;
    int fewest;
    int most;
    const char* text;
  };
  for (const Case& c : {Case{99.89999999999999, 0, 2, "99,9"}, Case{45000, 0, 2, "45\u00a0000"},
                        Case{4.756, 2, 2, "4,76"}, Case{10, 1, 1, "10,0"},
                        Case{-1234.5, 0, 2, "-1\u00a0234,5"}, Case{0.125, 0, 2, "0,13"}})
    EXPECT_EQ(format_number(c.value, c.fewest, c.most), c.text) << c.value;
}

TEST(Currencies, TenWithZarFirstAndAsFallback) {
  ASSERT_EQ(currencies().size(), 10u);
  EXPECT_EQ(currencies().front().code, "ZAR");
  EXPECT_EQ(currencies().front().label, "South African Rand (R)");
  EXPECT_EQ(find_currency("JPY").locale, "ja-JP");
  EXPECT_EQ(find_currency("AED").label, "UAE Dirham (د.إ)");
  // Codes are matched whole and with their case, so "usd" falls back as an unlisted code does.
  for (const char* unknown : {"CHF", "usd", "", "RAND"})
    EXPECT_EQ(find_currency(unknown).code, "ZAR");
}

}  // namespace
}  // namespace quor
