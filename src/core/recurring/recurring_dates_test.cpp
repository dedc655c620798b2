/*
 * Checks the date steps against tables of literal dates, chosen around short months, leap years
 * and year ends.
 */
#include "core/recurring/recurring_dates.h"

#include <gtest/gtest.h>

namespace quor {
namespace {

// For literals that are real dates only: the parsed optional is dereferenced without a check.
CivilDate date(const char* text) {
  return *parse_civil_date(text);
}

TEST(RecurringDates, AdvanceKeepsTheDayOrTheMonthsLastDay) {
  struct Case {
    const char* from;
    const char* frequency;
    const char* to;
  };
  const Case cases[] = {
      {"2025-01-31", "monthly", "2025-02-28"},
      {"2024-01-31", "monthly", "2024-02-29"},
      // The day cut short stays short.
      {"2025-02-28", "monthly", "2025-03-28"},
      {"2025-03-15", "monthly", "2025-04-15"},
      {"2025-12-31", "monthly", "2026-01-31"},
      {"2025-03-15", "weekly", "2025-03-22"},
      {"2025-12-29", "weekly", "2026-01-05"},
      {"2024-02-29", "yearly", "2025-02-28"},
      // Any frequency but weekly and monthly is a year.
      {"2025-06-30", "annually", "2026-06-30"},
      {"2025-06-30", "", "2026-06-30"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(advance_due_date(c.from, c.frequency), c.to) << c.from << " " << c.frequency;
  // The text is well formed but February has no 30th, so it is refused rather than rolled over
  // into March.
  EXPECT_THROW(advance_due_date("2025-02-30", "monthly"), std::invalid_argument);
}

TEST(RecurringDates, NextDebitDate) {
  struct Case {
    int day;
    const char* from;
    const char* next;
  };
  // A start day that is itself the debit day counts, as with day 5 from 5 June; one day later the
  // answer is 5 July. Day 30 from 31 January has passed, so it moves to February and is cut to 28,
  // or 29 in 2024.
  const Case cases[] = {
      {31, "2025-04-10", "2025-04-30"}, {31, "2025-04-30", "2025-04-30"},
      {31, "2025-05-01", "2025-05-31"}, {31, "2025-02-01", "2025-02-28"},
      {29, "2025-02-01", "2025-02-28"}, {29, "2024-02-01", "2024-02-29"},
      {30, "2025-01-31", "2025-02-28"}, {30, "2024-01-31", "2024-02-29"},
      {31, "2025-03-31", "2025-03-31"}, {30, "2025-03-31", "2025-04-30"},
      {5, "2025-06-05", "2025-06-05"},  {5, "2025-06-06", "2025-07-05"},
      {15, "2025-12-20", "2026-01-15"}, {31, "2025-12-31", "2025-12-31"},
      {1, "2025-03-01", "2025-03-01"},  {1, "2025-12-02", "2026-01-01"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(format_civil_date(next_debit_date(c.day, date(c.from))), c.next)
        << "day " << c.day << " from " << c.from;
}

}  // namespace
}  // namespace quor
