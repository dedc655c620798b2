/*
 * Checks date parsing, day arithmetic and weekday numbering against tables of known dates, then
 * sends each day from 1900 through 2300 to its number and back.
 */
#include "core/platform/civil_date.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

TEST(CivilDate, ReadsOnlyRealDays) {
  EXPECT_TRUE(parse_civil_date("2024-02-29"));
  EXPECT_TRUE(parse_civil_date("2025-12-31"));
  for (const char* text : {"2025-02-29", "2100-02-29", "2025-04-31", "2025-13-01", "2025-00-10",
                           "2025-1-01", "2025-01-1x", "2025/01/01", "", "2025-01-01T00:00"})
    EXPECT_FALSE(parse_civil_date(text)) << text;
}

TEST(CivilDate, AddsDaysAcrossMonthsYearsAndLeapDays) {
  struct Case {
    const char* from;
    long long days;
    const char* to;
  };
  // The century rows differ because 2000 is divisible by 400 and 2100 is not. The last row spans
  // ten years with three leap days, 3653 days counting both ends, so 3652 steps.
  const Case cases[] = {
      {"2024-02-28", 1, "2024-02-29"}, {"2025-02-28", 1, "2025-03-01"},
      {"2025-12-31", 1, "2026-01-01"}, {"2025-03-01", -1, "2025-02-28"},
      {"2000-02-28", 1, "2000-02-29"}, {"2100-02-28", 1, "2100-03-01"},
      {"1970-01-01", 0, "1970-01-01"}, {"1969-12-31", 1, "1970-01-01"},
      {"2025-03-15", 7, "2025-03-22"}, {"2016-01-01", 3652, "2025-12-31"},
  };
  // The parsed date is dereferenced unchecked, so a row's starting text must name a real day.
  for (const Case& c : cases)
    EXPECT_EQ(format_civil_date(add_days(*parse_civil_date(c.from), c.days)), c.to) << c.from;
  // Every day of four centuries round-trips through its number.
  for (long long n = day_number({1900, 1, 1}); n <= day_number({2300, 12, 31}); ++n) {
    CivilDate date = date_from_day_number(n);
    // ASSERT ends the test at the first bad day instead of reporting a failure for each later one.
    ASSERT_EQ(day_number(date), n);
    ASSERT_TRUE(parse_civil_date(format_civil_date(date)));
  }
}

TEST(CivilDate, WeekdayCountsFromSunday) {
  struct Case {
    const char* date;
    int weekday;
  };
  const Case cases[] = {{"1970-01-01", 4}, {"1969-12-28", 0}, {"2024-02-29", 4},
                        {"2025-06-02", 1}, {"2025-06-07", 6}, {"1900-01-01", 1}};
  for (const Case& c : cases) EXPECT_EQ(weekday(*parse_civil_date(c.date)), c.weekday) << c.date;
}

}  // namespace
}  // namespace quor
