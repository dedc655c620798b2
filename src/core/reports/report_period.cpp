/*
 * Turns a period id or a pair of custom dates into the first and last day of a report and the day
 * or month keys between them. A named period is looked up in a table that gives its start rule and
 * bucket size; custom dates bypass the table except for the fallback start. Month steps go through
 * one running month number and day steps through day numbers, so neither loop handles a year's end
 * itself.
 */
#include "core/reports/report_period.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

namespace quor {
namespace {

// Months counted from year 0, so that going back across a new year is a subtraction.
long long month_number(const CivilDate& date) {
  // January 2026 is 2026 * 12 + 0 = 24312; five months back is 24307 = 2025 * 12 + 7, August 2025.
  return date.year * 12LL + (date.month - 1);
}

CivilDate first_of_month(long long number) {
  // Integer division rounds toward zero, so a negative number is lowered by 11 first to round
  // down: -1 gives -12 / 12 = -1, and -1 + 12 = 11 makes it December of year -1.
  const long long year = number >= 0 ? number / 12 : (number - 11) / 12;
  return CivilDate{static_cast<int>(year), static_cast<int>(number - year * 12) + 1, 1};
}

std::string month_key(long long number) {
  const CivilDate first = first_of_month(number);
  char text[32];  // room for any two ints, which the compiler cannot rule out
  std::snprintf(text, sizeof text, "%04d-%02d", first.year, first.month);
  return text;
}

enum class From { days_back, months_back, year_start };

// `count` is how far to step back, not the length: today is included as well, so 6 gives a week of
// seven days. A year_start period ignores it.
struct Period {
  std::string_view id;
  From from;
  int count;
  bool day_buckets;
};

constexpr Period kPeriods[] = {
    {"today", From::days_back, 0, true},       {"week", From::days_back, 6, true},
    {"2weeks", From::days_back, 13, true},     {"this-month", From::months_back, 0, false},
    {"3mo", From::months_back, 2, false},      {"6mo", From::months_back, 5, false},
    {"this-year", From::year_start, 0, false},
};

// The reference points into the static table and stays valid. "custom" has no entry, so a caller
// must handle it before asking.
const Period& period_of(std::string_view id) {
  for (const Period& period : kPeriods)
    if (period.id == id) return period;
  throw std::invalid_argument("Unknown report period \"" + std::string(id) + "\"");
}

CivilDate period_start(const Period& period, const CivilDate& today) {
  switch (period.from) {
    case From::days_back:
      return add_days(today, -period.count);
    case From::months_back:
      // The day is dropped before stepping back, so 31 March less one month cannot land on a 31
      // February.
      return first_of_month(month_number(today) - period.count);
    case From::year_start:
      return CivilDate{today.year, 1, 1};
  }
  return today;
}

CivilDate custom_date(const std::string& text, const CivilDate& fallback, std::string_view what) {
  return text.empty() ? fallback : require_civil_date(text, what);
}

std::vector<ReportBucket> day_buckets(const CivilDate& start, const CivilDate& end) {
  std::vector<ReportBucket> buckets;
  for (long long day = day_number(start); day <= day_number(end); ++day) {
    std::string key = format_civil_date(date_from_day_number(day));
    buckets.push_back({key, key});
  }
  return buckets;
}

std::vector<ReportBucket> month_buckets(const CivilDate& start, const CivilDate& end) {
  std::vector<ReportBucket> buckets;
  for (long long month = month_number(start); month <= month_number(end); ++month) {
    std::string key = month_key(month);
    // As text, "2026-02-31" sorts after the real February dates and before "2026-03-01", so no
    // month length is needed.
    buckets.push_back({key, key + "-31"});
  }
  return buckets;
}

}  // namespace

std::string month_key_back(const CivilDate& date, int months) {
  return month_key(month_number(date) - months);
}

ReportSpan report_span(const ReportRequest& request, const CivilDate& today) {
  CivilDate start = today;
  CivilDate end = today;
  bool by_day = false;
  if (request.period == "custom") {
    // The fallback start is counted from today, not from the custom end, so an old end given alone
    // can lie before it and leave no buckets.
    start = custom_date(request.custom_start, period_start(period_of("6mo"), today),
                        "The custom start");
    end = custom_date(request.custom_end, today, "The custom end");
  } else {
    const Period& period = period_of(request.period);
    start = period_start(period, today);
    by_day = period.day_buckets;
  }
  ReportSpan span;
  span.start = format_civil_date(start);
  span.end = format_civil_date(end);
  span.day_buckets = by_day;
  // A custom start after its end within one month would still name that month: no buckets.
  if (start <= end) span.buckets = by_day ? day_buckets(start, end) : month_buckets(start, end);
  span.day_before_start = format_civil_date(add_days(start, -1));
  return span;
}

}  // namespace quor
