/*
 * Checks the detector's building blocks one by one: description clean-up, median, frequency class
 * and cut-off date, each against a table or list of fixed cases. One test then runs the whole
 * detection on hand-made charges, where these pieces decide grouping, gaps and frequency together.
 * Dates are passed in as "today", so the results do not depend on the day the tests run.
 */
#include "core/dashboard/subscription_detector.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(SubscriptionDetector, NormalizesDescriptions) {
  struct Case {
    const char* text;
    const char* normalized;
  };
  // The second row has exactly four digits, the shortest run that is removed; the 123 of "Shop 123
  // Main" is one short and stays. In the last row the digits go although they touch letters, then
  // "-" and "." vanish, and the blanks around the dot collapse into one.
  const Case cases[] = {
      // Long references go, so charges of one merchant meet.
      {"GYM.CLUB 12345678", "gymclub"},
      {"Gym.Club 1234", "gymclub"},
      {"Shop 123 Main", "shop 123 main"},
      // Accented and other non-ASCII letters are removed, not folded.
      {"Café Luna", "caf luna"},
      {"Caf Luna", "caf luna"},
      // A no-break space separates words like any other white space.
      {"  Netflix\u00a0*Premium*  x_1 ", "netflix premium x_1"},
      {"Ref12345-ABC . 99", "refabc 99"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalize_description(c.text), c.normalized) << c.text;
}

TEST(SubscriptionDetector, MedianOfGaps) {
  EXPECT_EQ(median_of({}), 0);
  EXPECT_EQ(median_of({31, 7, 30}), 30);
  EXPECT_EQ(median_of({0, 30}), 15);
  EXPECT_EQ(median_of({28, 31, 30, 31}), 30.5);
}

TEST(SubscriptionDetector, ClassBoundsBelongToTheLowerClass) {
  struct Case {
    double median;
    SubscriptionFrequency frequency;
    double monthly_of_120;
  };
  using F = SubscriptionFrequency;
  // 520 is 120 × 52 ÷ 12 and 260 is 120 × 26 ÷ 12. The half-day medians 10.5 and 100.5 show that
  // the next class starts directly above its bound.
  const Case cases[] = {
      {7, F::weekly, 520},    {10, F::weekly, 520},    {10.5, F::biweekly, 260},
      {18, F::biweekly, 260}, {30, F::monthly, 120},   {35, F::monthly, 120},
      {91, F::quarterly, 40}, {100, F::quarterly, 40}, {100.5, F::yearly, 10},
      {365, F::yearly, 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classify_interval(c.median), c.frequency) << c.median;
    EXPECT_DOUBLE_EQ(monthly_equivalent(c.frequency, 120), c.monthly_of_120) << c.median;
  }
}

// The gaps between a group's charges, oldest first whatever order they came in (the list runs
// newest first), charges of one day keeping theirs.
TEST(SubscriptionDetector, GapsBetweenChargesOldestFirst) {
  std::vector<SubscriptionCharge> charges;
  for (const char* date : {"2025-07-31", "2025-07-01", "2025-07-01"})
    charges.push_back({0, date, "Parking", -20, "expense", false});
  // Given out of order on purpose: sorted, the dates run from 5 May to 5 August with gaps of 31,
  // 30 and 31 days.
  for (const char* date : {"2025-08-05", "2025-06-05", "2025-07-05", "2025-05-05"})
    charges.push_back({0, date, "Gym", -99.99, "expense", false});
  const std::vector<SubscriptionPattern> patterns =
      detect_subscriptions(charges, {}, *parse_civil_date("2025-08-31"));
  // Gym comes first because 99.99 a month outweighs Parking, which at 20 every two weeks costs
  // about 43.33.
  ASSERT_EQ(patterns.size(), 2u);
  EXPECT_EQ(patterns[0].days_between, (std::vector<long long>{31, 30, 31}));
  EXPECT_EQ(patterns[0].median_gap, 31);
  // Two charges on 1 July give a gap of 0, which still counts: the median of 0 and 30 is 15, hence
  // biweekly.
  EXPECT_EQ(patterns[1].days_between, (std::vector<long long>{0, 30}));
  EXPECT_EQ(patterns[1].frequency, SubscriptionFrequency::biweekly);
}

TEST(SubscriptionDetector, CutOffIsSixCalendarMonthsBackRollingForward) {
  struct Case {
    const char* today;
    const char* cut_off;
  };
  // From 31 December the target is 31 June, which rolls to 1 July; from 15 January the step back
  // also crosses into the previous year.
  const Case cases[] = {
      {"2025-08-31", "2025-03-03"}, {"2024-08-31", "2024-03-02"}, {"2025-12-31", "2025-07-01"},
      {"2026-01-15", "2025-07-15"}, {"2025-06-30", "2024-12-30"}, {"2025-08-28", "2025-02-28"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_civil_date(subscription_cut_off(*parse_civil_date(c.today))), c.cut_off)
        << c.today;
}

}  // namespace
}  // namespace quor
