// One report of the reports page (the rows read and every figure computed) on generated ledgers
// of 100 000 and 1 000 000 transactions, for the periods "6mo", "this-year" and a custom period
// over the ledger's ten years. Goal at 100 000 transactions: 50 ms per report.
#include "bench/generated_ledgers.h"
#include "bench/summary_reporter.h"

#include "core/ledger/ledger_accounts.h"
#include "core/ledger/ledger_transactions.h"
#include "core/reports/report_figures.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <stdexcept>

namespace quor::bench {
namespace {

// The generated ledger runs from 2016 to the end of 2025; a mid-month today leaves rows after
// it in its month, which the month's bucket still counts.
const CivilDate kToday{2025, 12, 15};

// Only "custom" passes dates here; the named periods leave both empty and rely on the today given
// to compute_report.
ReportRequest request(const char* period, const char* start = "", const char* end = "") {
  return ReportRequest{period, start, end};
}

ReportRequest ten_years() {
  return request("custom", "2016-01-01", "2025-12-31");
}

// The figures as their plain definitions give them, from every row in memory, bucket by
// bucket.
class PlainReport {
 public:
  // Cards and rows are read once, so every later check sums over the same snapshot without another
  // query.
  explicit PlainReport(Connection& db) : cards_(list_accounts(db)), rows_(list_transactions(db)) {}

  // Starting balances plus each amount dated up to and including `key`; without a card, all cards
  // together, which is the net worth. Dates compare as text, so `key` should be a full day: a bare
  // "2025-12" sorts before "2025-12-01" and would leave out that whole month.
  double balance_at(std::optional<std::int64_t> card, const std::string& key) const {
    double sum = 0;
    for (const Account& c : cards_)
      if (!card || c.id == *card) sum += c.starting_balance;
    for (const Transaction& t : rows_)
      if (t.date <= key && (!card || t.account_id == card)) sum += t.amount;
    return sum;
  }

  // `key` is matched as a prefix of the date: "2025-12" takes the whole month, "2025-12-15" just
  // that day. The sum keeps its sign, so callers wanting the size of expenses take the absolute
  // value.
  double bucket_sum(const std::string& key, const char* type) const {
    double sum = 0;
    for (const Transaction& t : rows_)
      if (t.type == type && t.date.compare(0, key.size(), key) == 0) sum += t.amount;
    return sum;
  }

  // Both bounds are inclusive and compared as text. Each row adds its absolute amount, and rows
  // without a category are gathered under "Other".
  std::map<std::string, double> expenses(const std::string& from, const std::string& to) const {
    std::map<std::string, double> sums;
    for (const Transaction& t : rows_)
      if (t.type == "expense" && t.date >= from && t.date <= to)
        sums[t.category.value_or("Other")] += std::fabs(t.amount);
    return sums;
  }

 private:
  std::vector<Account> cards_;
  std::vector<Transaction> rows_;
};

// Adding doubles in another order can change the last digits, so up to half a cent of difference
// passes: 10.004 against 10.00 is accepted, 10.01 is not.
void expect_near(double got, double want, const std::string& what) {
  if (std::fabs(got - want) > 0.005)
    throw std::logic_error(what + " is " + std::to_string(got) + ", not " + std::to_string(want));
}

// The report's lists run parallel to span.buckets, so one index serves them all. Balances are
// cumulative and taken at the bucket's end_key, while income and expenses cover only the dates
// that begin with its key.
void check_buckets(const PlainReport& plain, const Report& report) {
  const std::vector<ReportBucket>& buckets = report.span.buckets;
  for (std::size_t i = 0; i < buckets.size(); ++i) {
    const std::string& at = buckets[i].end_key;
    expect_near(report.net_worth[i], plain.balance_at(std::nullopt, at), "net worth at " + at);
    for (const CardBalances& card : report.accounts)
      expect_near(card.balances[i], plain.balance_at(card.id, at), card.name + " at " + at);
    expect_near(report.income[i], plain.bucket_sum(buckets[i].key, "income"),
                "income of " + buckets[i].key);
    expect_near(report.expenses[i], std::fabs(plain.bucket_sum(buckets[i].key, "expense")),
                "expenses of " + buckets[i].key);
  }
}

// A category unknown to `want` makes at() throw, which stops the program just as a wrong figure
// does. Amounts must not rise from one entry to the next; equal neighbours are accepted.
void check_categories(const std::vector<CategoryAmount>& got,
                      const std::map<std::string, double>& want, const std::string& what) {
  if (got.size() != want.size()) throw std::logic_error(what + ": other categories");
  for (std::size_t i = 0; i < got.size(); ++i) {
    expect_near(got[i].amount, want.at(got[i].category), what + " " + got[i].category);
    if (i > 0 && got[i].amount > got[i - 1].amount)
      throw std::logic_error(what + " out of order at " + got[i].category);
  }
}

// The report's figures must be the plain definitions', whatever the queries do.
void check_reports(Connection& db) {
  const PlainReport plain(db);
  for (const ReportRequest& asked : {request("today"), request("week"), request("this-month"),
                                     request("6mo"), request("this-year"), ten_years()}) {
    const Report report = compute_report(db, asked, kToday);
    check_buckets(plain, report);
    check_categories(report.categories, plain.expenses(report.span.start, report.span.end),
                     asked.period + " categories");
    // The start point is optional; when present, it must equal the net worth at the close of the
    // day before the span.
    if (report.start_point)
      expect_near(report.start_point->net_worth,
                  plain.balance_at(std::nullopt, report.span.day_before_start), "start point");
  }
  // With kToday at 2025-12-15, this month is December and last month November, so the literal
  // months below must change together with kToday.
  const MonthComparison months = compute_report(db, request("6mo"), kToday).month_vs_month;
  // As text, "2025-12" sorts before "2025-12-01" and "2025-12-99" after "2025-12-31", so the
  // bounds take in the whole month, including rows later than today.
  const auto now = plain.expenses("2025-12", "2025-12-99");
  const auto last = plain.expenses("2025-11", "2025-11-99");
  for (const MonthComparisonRow& row : months.rows) {
    // A category may have spending in only one of the two months; the other then counts as 0
    // instead of making at() throw.
    expect_near(row.this_month, now.contains(row.category) ? now.at(row.category) : 0,
                "this month's " + row.category);
    expect_near(row.last, last.contains(row.category) ? last.at(row.category) : 0,
                "last month's " + row.category);
  }
}

// The ledger is fetched before the loop, so the timing covers compute_report alone.
void run_report(benchmark::State& state, const ReportRequest& asked) {
  Connection& db = ledgers().get(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(compute_report(db, asked, kToday));
}

void BM_Report6Months(benchmark::State& state) {
  run_report(state, request("6mo"));
}

void BM_ReportThisYear(benchmark::State& state) {
  run_report(state, request("this-year"));
}

void BM_ReportTenYears(benchmark::State& state) {
  run_report(state, ten_years());
}

BENCHMARK(BM_Report6Months)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportThisYear)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportTenYears)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quor::bench

// The first text of each row must equal the benchmark's function name, as the summary looks its
// figures up by it. The check reads the small ledger only, since it rescans all rows for every
// bucket and card.
int main(int argc, char** argv) {
  return quor::bench::run_with_summary(
      argc, argv,
      {
          {"BM_Report6Months", "computeReport, \"6mo\"", "50 ms"},
          {"BM_ReportThisYear", "computeReport, \"this-year\"", "50 ms"},
          {"BM_ReportTenYears", "computeReport, custom 2016-01-01 to 2025-12-31", "50 ms"},
      },
      [] { quor::bench::check_reports(quor::bench::ledgers().get(quor::bench::kSmall)); });
}
