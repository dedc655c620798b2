/*
 * Checks the month texts, the event form's refusals and the scenario defaults, mostly with tables
 * of cases. No database or page is needed, since the functions under test work on their arguments
 * alone.
 */
#include "core/debts/payoff_events.h"

#include "core/debts/payoff_texts.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(PayoffTexts, DurationsAndChartLabels) {
  struct Case {
    int months;
    const char* duration;
    const char* label;
  };
  // The values sit on both sides of each change of wording: 0, the singulars 1 and 12, 11 as the
  // last count without a year, and 13 and 25 for years with months left over.
  const Case cases[] = {
      {0, "0 months", "Now"},  {1, "1 month", "1mo"},    {11, "11 months", "11mo"},
      {12, "1 year", "1y"},    {13, "1y 1m", "1y 1mo"},  {24, "2 years", "2y"},
      {25, "2y 1m", "2y 1mo"}, {600, "50 years", "50y"},
  };
  for (const Case& c : cases) {
    // The month count is streamed so that a failure names its case.
    EXPECT_EQ(format_payoff_duration(c.months), c.duration) << c.months;
    EXPECT_EQ(format_month_label(c.months), c.label) << c.months;
  }
}

// What each kind needs, and what it is refused for.
TEST(NewPayoffEvent, RefusalsByKind) {
  struct Case {
    const char* what;
    PayoffEventForm form;
    bool accepted;
  };
  const std::optional<std::int64_t> debt = 7, none;
  // The form's braces follow the field order of PayoffEventForm: kind, month, new extra, lump
  // amount, new rate, debt. Reordering that struct would silently shift these values, as four
  // neighbouring fields are all strings.
  const Case cases[] = {
      {"a raise", {"salary-increase", "6", "5000", "", "", none}, true},
      {"a raise of nothing", {"salary-increase", "6", "", "", "", none}, false},
      {"a raise of 0", {"salary-increase", "6", "0", "", "", none}, false},
      {"a raise of '.'", {"salary-increase", "6", ".", "", "", none}, false},
      {"a lump sum", {"lump-sum", "6", "", "10000", "", debt}, true},
      {"a lump sum of 0", {"lump-sum", "6", "", "0", "", debt}, false},
      {"a lump sum without a debt", {"lump-sum", "6", "", "10000", "", none}, false},
      {"a rate change to 0 %", {"rate-change", "6", "", "", "0", debt}, true},
      {"a rate change with an empty rate", {"rate-change", "6", "", "", "", debt}, false},
      {"a rate change without a debt", {"rate-change", "6", "", "", "15", none}, false},
      {"a kind of its own", {"windfall", "6", "5000", "5000", "5", debt}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(new_payoff_event(c.form).has_value(), c.accepted) << c.what;
}

TEST(NewPayoffEvent, KeepsTheMonthAsTypedAndOnlyItsKindsFields) {
  // The extra and the lump amount are filled in on purpose: a rate change must ignore them, as the
  // last check of this event shows.
  auto rate = new_payoff_event({"rate-change", "3", "5000", "100", "0", 7});
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->type, "rate-change");
  EXPECT_EQ(rate->month, 3);
  EXPECT_EQ(rate->debt_id, "7");
  EXPECT_EQ(rate->new_rate, 0);
  EXPECT_FALSE(rate->new_extra_payment || rate->lump_amount || rate->lump_debt_id);
  // A month that is no number is kept as none; the simulation never applies such an event.
  EXPECT_EQ(new_payoff_event({"lump-sum", "", "", "250.5", "", 2})->month, std::nullopt);
}

TEST(NewPayoffScenario, NamesAndColours) {
  // One default event is enough, because the scenario builder only asks whether the list is empty
  // and copies it unread.
  const std::vector<finance::PayoffEvent> events(1);
  EXPECT_EQ(new_payoff_scenario("  Bonus ", events, 0)->name, "Bonus");
  EXPECT_EQ(new_payoff_scenario("", events, 2)->name, "Scenario 3");
  EXPECT_EQ(new_payoff_scenario(" ", events, 1)->color, "#3b82f6");
  // 8 modulo 8 is 0, so the ninth scenario starts the colours again from the first.
  EXPECT_EQ(new_payoff_scenario("Ninth", events, 8)->color, "#00e5a0");
  EXPECT_FALSE(new_payoff_scenario("Nothing on", {}, 0));
}

}  // namespace
}  // namespace quor
