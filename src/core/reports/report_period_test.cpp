/*
 * Checks the spans worked out for named and custom periods, each on a fixed day passed in as
 * today, so the results do not depend on the clock. One table covers start, end, bucket size,
 * bucket count and the outermost keys; separate tests cover reversed custom dates and the wording
 * of refusals.
 */
#include "core/reports/report_period.h"

#include "core/database/database_test_fixture.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// The parse result is dereferenced unchecked, so pass only dates that exist; a bad literal here
// would be undefined behaviour instead of a failed test.
CivilDate day(const char* text) {
  return *parse_civil_date(text);
}

TEST(ReportSpan, EachPeriodRunsFromItsStartToItsEnd) {
  struct Case {
    const char* today;
    ReportRequest request;
    const char* start;
    const char* end;
    bool by_day;
    std::size_t buckets;
    const char* first_key;
    const char* last_end_key;
  };
  // Bucket counts include both end months. From 0001-01 to 2026-03 the month numbers run from 12
  // to 24314, which makes 24314 - 12 + 1 = 24303 buckets; the ten years from 2016 to 2025 make
  // 120. The cases on 15 January take the 3mo and 6mo starts back across a new year.
  const Case cases[] = {
      {"2026-03-31",
       {"today", "", ""},
       "2026-03-31",
       "2026-03-31",
       true,
       1,
       "2026-03-31",
       "2026-03-31"},
      // The week reaches back into February.
      {"2026-03-03",
       {"week", "", ""},
       "2026-02-25",
       "2026-03-03",
       true,
       7,
       "2026-02-25",
       "2026-03-03"},
      {"2026-03-31",
       {"2weeks", "", ""},
       "2026-03-18",
       "2026-03-31",
       true,
       14,
       "2026-03-18",
       "2026-03-31"},
      {"2026-03-31",
       {"this-month", "", ""},
       "2026-03-01",
       "2026-03-31",
       false,
       1,
       "2026-03",
       "2026-03-31"},
      {"2026-01-15",
       {"3mo", "", ""},
       "2025-11-01",
       "2026-01-15",
       false,
       3,
       "2025-11",
       "2026-01-31"},
      {"2026-01-15",
       {"6mo", "", ""},
       "2025-08-01",
       "2026-01-15",
       false,
       6,
       "2025-08",
       "2026-01-31"},
      // February's bucket ends at "-31" too: every month shares the one text bound.
      {"2026-02-10",
       {"this-year", "", ""},
       "2026-01-01",
       "2026-02-10",
       false,
       2,
       "2026-01",
       "2026-02-31"},
      {"2026-03-31",
       {"custom", "", ""},
       "2025-10-01",
       "2026-03-31",
       false,
       6,
       "2025-10",
       "2026-03-31"},
      // A custom period is counted in months, however short.
      {"2026-03-31",
       {"custom", "2026-03-30", ""},
       "2026-03-30",
       "2026-03-31",
       false,
       1,
       "2026-03",
       "2026-03-31"},
      {"2026-03-31",
       {"custom", "2016-01-01", "2025-12-31"},
       "2016-01-01",
       "2025-12-31",
       false,
       120,
       "2016-01",
       "2025-12-31"},
      {"2026-03-31",
       {"custom", "0001-01-01", ""},
       "0001-01-01",
       "2026-03-31",
       false,
       24303,
       "0001-01",
       "2026-03-31"},
  };
  for (const Case& c : cases) {
    // Names the failing row, since the expectations below share the same lines for the whole
    // table.
    SCOPED_TRACE(c.request.period + " " + c.request.custom_start + " on " + c.today);
    ReportSpan span = report_span(c.request, day(c.today));
    EXPECT_EQ(span.start, c.start);
    EXPECT_EQ(span.end, c.end);
    EXPECT_EQ(span.day_buckets, c.by_day);
    // This one must stop the test on failure: front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(span.buckets.size(), c.buckets);
    EXPECT_EQ(span.buckets.front().key, c.first_key);
    EXPECT_EQ(span.buckets.back().end_key, c.last_end_key);
  }
}

TEST(ReportSpan, ACustomStartAfterItsEndHasNoBuckets) {
  // The second lies within one month, which a month bucket would otherwise name.
  const std::pair<ReportRequest, const char*> cases[] = {
      {{"custom", "2026-05-10", "2026-03-01"}, "2026-05-09"},
      {{"custom", "2026-03-20", "2026-03-10"}, "2026-03-19"},
  };
  for (const auto& [request, day_before] : cases) {
    ReportSpan span = report_span(request, day("2026-03-31"));
    EXPECT_TRUE(span.buckets.empty()) << request.custom_start;
    // The day before the start is filled in even without buckets, and follows the start as given,
    // not the earlier of the two dates.
    EXPECT_EQ(span.day_before_start, day_before);
  }
}

TEST(ReportSpan, RefusesAnUnknownPeriodAndDatesThatDoNotExist) {
  const CivilDate today = day("2026-03-31");
  // An id has to match as a whole: "month" is refused although "this-month" exists.
  EXPECT_EQ(testing::refusal_of([&] {
              report_span({"month", "", ""}, today);
            }),
            "Unknown report period \"month\"");
  // Well formed, but February has no 30th day: the calendar is checked as well as the pattern.
  EXPECT_EQ(testing::refusal_of([&] {
              report_span({"custom", "2026-02-30", ""}, today);
            }),
            "The custom start must be a date written YYYY-MM-DD, not \"2026-02-30\"");
  // The empty start falls back to the 6mo one without complaint, so the refusal can only come from
  // the end.
  EXPECT_EQ(testing::refusal_of([&] {
              report_span({"custom", "", "31/03/2026"}, today);
            }),
            "The custom end must be a date written YYYY-MM-DD, not \"31/03/2026\"");
}

}  // namespace
}  // namespace quor
