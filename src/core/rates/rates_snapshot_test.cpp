/*
 * Checks the instant helpers, the storing of a snapshot and the cross rates against fixed inputs
 * and answers, with no network or clock. Most tests are tables: a local list of cases runs through
 * one loop, and the message printed on failure names the case. The snapshot tests go from struct
 * to stored text and back, then through the texts that must not count as a cache. The last test
 * asks has_usable_rate first and calls cross_rate just for the pairs it accepts.
 */
#include "core/rates/rates_snapshot.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

namespace quor::finance {
namespace {

TEST(Instant, FormatsUtcWithMillisecondsAndReadsItBack) {
  const InstantMs instant = 1'740'826'800'123;  // 2025-03-01T11:00:00.123Z
  EXPECT_EQ(format_iso_instant(instant), "2025-03-01T11:00:00.123Z");
  EXPECT_EQ(parse_iso_instant("2025-03-01T11:00:00.123Z"), instant);
  // One millisecond before the epoch has to round down to the day before; cutting towards zero
  // would give 1970-01-01 with a negative time.
  EXPECT_EQ(format_iso_instant(-1), "1969-12-31T23:59:59.999Z");
}

TEST(Instant, ReadsTheFormsOfTheDateParserAndRefusesTheRest) {
  // A zone away from UTC makes the two zoneless forms differ: the date alone stays at midnight
  // UTC, while 02:00 local time is 00:00 UTC.
  testing::ScopedEnv zone("TZ", "Africa/Johannesburg");  // UTC+2 all year
  const InstantMs midnight = 1'740'787'200'000;          // 2025-03-01T00:00:00Z
  struct Case {
    const char* text;
    std::optional<InstantMs> instant;
  };
  const Case cases[] = {
      {"2025-03-01", midnight},  // a date alone is UTC, not local
      {"2025-03-01T00:00Z", midnight},
      {"2025-03-01T00:00:00.5Z", midnight + 500},
      {"2025-03-01T00:00:00.123456Z", midnight + 123},
      {"2025-03-01T02:00:00+02:00", midnight},
      {"2025-02-28T19:30:00-04:30", midnight},
      {"2025-03-01T02:00:00", midnight},  // no zone: local time
      {"2025-02-30T00:00:00Z", std::nullopt},
      {"2025-03-01T24:00:00Z", std::nullopt},
      {"2025-03-01 00:00:00Z", std::nullopt},
      {"2025-03-01T00:00:00.Z", std::nullopt},
      {"2025-03-01T00:00:00+0200", std::nullopt},
      {"yesterday", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_iso_instant(c.text), c.instant) << c.text;
}

TEST(RatesSnapshot, StoresItsKeysInOrderWithTheRatesUnchanged) {
  // The text rate "n/a" is there on purpose: storing must keep what the service sent, even a value
  // that cross rates cannot use.
  RatesSnapshot snapshot{"USD", Json::parse(R"({"USD":1,"ZAR":18.2345678901234,"XYZ":"n/a"})"),
                         "2025-03-01T11:00:00.123Z", "2025-03-01"};
  const std::string stored = to_json(snapshot).dump();
  EXPECT_EQ(stored, R"({"base":"USD","rates":{"USD":1,"ZAR":18.2345678901234,"XYZ":"n/a"},)"
                    R"("fetchedAt":"2025-03-01T11:00:00.123Z","asOf":"2025-03-01"})");
  std::optional<RatesSnapshot> read = read_rates_snapshot(stored);
  ASSERT_TRUE(read);
  EXPECT_EQ(to_json(*read).dump(), stored);
}

TEST(RatesSnapshot, CountsOnlyWellFormedValuesAsACache) {
  // The first four are not JSON or not an object; each of the others breaks one rule, by a key
  // that is absent or of the wrong type.
  const char* const not_a_cache[] = {
      "",
      "{",
      "[]",
      "null",
      R"({"rates":{},"fetchedAt":"x"})",
      R"({"base":1,"rates":{},"fetchedAt":"x"})",
      R"({"base":"USD","rates":null,"fetchedAt":"x"})",
      R"({"base":"USD","rates":[1],"fetchedAt":"x"})",
      R"({"base":"USD","rates":{}})",
      R"({"base":"USD","rates":{},"fetchedAt":0})",
  };
  for (const char* text : not_a_cache) EXPECT_FALSE(read_rates_snapshot(text)) << text;
  // asOf is not checked, and a fetchedAt that is no date still makes a cache (with no age).
  std::optional<RatesSnapshot> odd =
      read_rates_snapshot(R"({"base":"EUR","rates":{},"fetchedAt":"soon","asOf":7})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->as_of, "");
  EXPECT_EQ(snapshot_age(*odd, 0), std::nullopt);
}

TEST(RatesSnapshot, CrossRatesGoThroughTheBase) {
  RatesSnapshot usd{"USD", Json::parse(R"({"USD":1,"ZAR":18,"EUR":0.9,"JPY":0,"GBP":"x"})"), "",
                    ""};
  RatesSnapshot zar{"ZAR", Json::parse(R"({"ZAR":1,"USD":0.05})"), "", ""};
  struct Case {
    const RatesSnapshot* snapshot;
    const char* from;
    const char* to;
    std::optional<double> rate;  // nullopt: no usable rate
  };
  const Case cases[] = {
      {&zar, "ZAR", "USD", 0.05},
      {&zar, "USD", "ZAR", 1 / 0.05},
      {&usd, "ZAR", "EUR", 0.9 / 18},
      {&usd, "EUR", "EUR", 1.0},           // the same code needs no rate at all
      {&usd, "USD", "JPY", std::nullopt},  // a rate of 0 is no rate
      {&usd, "JPY", "USD", std::nullopt},
      {&usd, "GBP", "ZAR", std::nullopt},  // not a number
      {&usd, "ZAR", "CAD", std::nullopt},
      {&zar, "EUR", "USD", std::nullopt},  // neither code is the base: both rates are needed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.snapshot->base) + " " + c.from + "->" + c.to);
    // This has to hold before cross_rate is called, as it is that function's precondition; a
    // mismatch ends the test here.
    ASSERT_EQ(has_usable_rate(*c.snapshot, c.from, c.to), c.rate.has_value());
    // Equal codes are usable but outside what cross_rate accepts, so they are left out.
    if (c.rate && std::string(c.from) != c.to) {
      EXPECT_DOUBLE_EQ(cross_rate(*c.snapshot, c.from, c.to), *c.rate);
    }
  }
}

}  // namespace
}  // namespace quor::finance
