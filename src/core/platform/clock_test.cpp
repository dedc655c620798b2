/*
 * Checks that the local date changes exactly at local midnight in several zones, and that the
 * environment override is used when valid and refused when not.
 */
#include "core/platform/clock.h"

#include "core/testing/scoped_env.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quor {
namespace {

TEST(Clock, LocalDateAroundMidnight) {
  struct Case {
    const char* zone;
    std::time_t instant;
    const char* date;
  };
  // 2024-03-31 22:30 UTC and 2024-04-01 03:30 UTC.
  const std::time_t late_utc = 1711924200;
  const std::time_t early_utc = 1711942200;
  // POSIX zone strings count hours west of UTC, so "SAST-2" is two hours ahead and "EST5" five
  // behind. At +2, 22:30 UTC is 00:30 the next day, 1800 seconds past midnight.
  const Case cases[] = {
      {"UTC0", late_utc, "2024-03-31"},
      {"SAST-2", late_utc, "2024-04-01"},         // already past local midnight
      {"SAST-2", late_utc - 1801, "2024-03-31"},  // 23:59:59 local
      {"SAST-2", late_utc - 1799, "2024-04-01"},  // 00:00:01 local
      {"EST5", early_utc, "2024-03-31"},          // still the day before
      {"UTC0", early_utc, "2024-04-01"},
  };
  for (const Case& c : cases) {
    testing::ScopedTimeZone zone(c.zone);
    EXPECT_EQ(local_date_string(c.instant), c.date) << c.zone << " " << c.instant;
  }
}

TEST(Clock, QuorTodayFixesTheDate) {
  testing::ScopedEnv today("QUOR_TODAY", "2024-02-29");
  EXPECT_EQ(today_string(), "2024-02-29");
  EXPECT_EQ(current_month_string(), "2024-02");
}

TEST(Clock, QuorTodayMustBeARealDate) {
  // The first two fail the day and month ranges, the other three the length test.
  for (const char* bad : {"2025-02-29", "2025-13-01", "2025-1-1", "2025-01-01x", "today"}) {
    testing::ScopedEnv today("QUOR_TODAY", bad);
    EXPECT_THROW(today_string(), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace quor
