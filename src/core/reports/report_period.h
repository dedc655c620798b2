#pragma once

// The span a report covers and the buckets its charts are drawn in.

#include "core/platform/civil_date.h"

#include <string>
#include <vector>

namespace quor {

// What the page asks for: one of the period ids "today", "week", "2weeks", "this-month", "3mo",
// "6mo", "this-year" and "custom"; the custom dates are "YYYY-MM-DD" or empty.
struct ReportRequest {
  std::string period = "6mo";
  std::string custom_start;
  std::string custom_end;
};

// A day ("YYYY-MM-DD") or a month ("YYYY-MM"). A transaction falls into it when the first
// characters of its date, as many as the key has, equal the key; `end_key` is the last day it
// can hold as text ("-31" for every month), the bound its running balances are taken at.
struct ReportBucket {
  std::string key;
  std::string end_key;
};

struct ReportSpan {
  std::string start;
  std::string end;
  bool day_buckets = false;
  // Every day or every month from the start's to the end's; none when the start lies after
  // the end.
  std::vector<ReportBucket> buckets;
  // The day before the start: where the running balances stand before the first bucket.
  std::string day_before_start;
};

// The span of the request on `today`: "today", "week" (7 days) and "2weeks" (14 days) are day
// periods ending today; "this-month", "3mo" and "6mo" start on the 1st of the month 0, 2 and 5
// months back, "this-year" on 1 January, and end today; "custom" runs from its start (empty:
// as "6mo") to its end (empty: today) and is a month period whatever its length. Throws
// std::invalid_argument for an unknown period or a custom date that is not a real date.
ReportSpan report_span(const ReportRequest& request, const CivilDate& today);

// "YYYY-MM" of the month `months` before the date's (0 for its own).
std::string month_key_back(const CivilDate& date, int months);

}  // namespace quor
