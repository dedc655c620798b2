// The JSON face of the reports page.
#include "core/reports/reports_commands.h"

#include "core/platform/clock.h"
#include "core/reports/report_figures.h"
#include "core/store/command_json.h"
#include "core/store/field_json.h"

namespace quor {
namespace {

// A missing argument becomes the same value as an explicit default. Empty custom dates are passed
// on as they are, and report_span later replaces them with its fallbacks or refuses malformed
// ones; nothing is validated here.
ReportRequest request_arg(const Args& args) {
  return {.period = args.value_or<std::string>("period", "6mo"),
          .custom_start = args.value_or<std::string>("customStart", ""),
          .custom_end = args.value_or<std::string>("customEnd", "")};
}

Json bucket_json(const ReportBucket& bucket) {
  return {{"key", bucket.key}, {"endKey", bucket.end_key}};
}

Json start_point_json(const std::optional<ReportStartPoint>& point) {
  // Answers JSON null, so the "startPoint" key stays present when there is no point.
  if (!point) return nullptr;
  return {{"date", point->date}, {"netWorth", point->net_worth}, {"accounts", point->accounts}};
}

Json category_json(const CategoryAmount& c) {
  return {{"category", text_json(c.category)}, {"amount", c.amount}};
}

// The key "this" is a keyword in C++, which is why the field behind it carries a longer name.
Json comparison_row_json(const MonthComparisonRow& row) {
  return {{"category", text_json(row.category)},
          {"last", row.last},
          {"this", row.this_month},
          {"change", optional_json(row.change)}};
}

Json card_json(const CardBalances& card) {
  return {{"id", card.id},
          {"name", text_json(card.name)},
          {"color", text_json(card.color)},
          {"balances", card.balances}};
}

// The span is flattened into the top level of the answer. Its day_before_start is not sent as a
// field of its own. The key names are what the page reads, so renaming one here changes the
// command's interface.
Json report_json(const Report& r) {
  return {{"start", r.span.start},
          {"end", r.span.end},
          {"dayBuckets", r.span.day_buckets},
          {"buckets", list_json(r.span.buckets, bucket_json)},
          {"startPoint", start_point_json(r.start_point)},
          {"netWorth", r.net_worth},
          {"income", r.income},
          {"expenses", r.expenses},
          {"categories", list_json(r.categories, category_json)},
          {"monthVsMonth",
           {{"thisMonth", r.month_vs_month.this_month},
            {"lastMonth", r.month_vs_month.last_month},
            {"rows", list_json(r.month_vs_month.rows, comparison_row_json)}}},
          {"accounts", list_json(r.accounts, card_json)},
          {"hasTransactions", r.has_transactions}};
}

}  // namespace

CommandSet reports_commands(DataStore& store) {
  CommandSet set("reports");
  set.add(read_then_run(store, "compute_report", Access::read, request_arg,
                        [](Connection& db, const ReportRequest& request) {
                          // Read on each run, not when the set is built, so a process left open
                          // overnight moves on to the new day. The one value then serves the whole
                          // report, which cannot straddle midnight.
                          const CivilDate today = require_civil_date(today_string(), "Today");
                          return report_json(compute_report(db, request, today));
                        }));
  return set;
}

CommandSet reports_commands() {
  return reports_commands(data_store());
}

}  // namespace quor
