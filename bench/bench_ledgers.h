#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quor::bench {

// What the benchmarks share: the generated ledgers they read and the Markdown table they end
// with.

constexpr std::int64_t kSmall = 100000;
constexpr std::int64_t kLarge = 1000000;

// The file "ledger-<transactions>.db", generated when missing (the million rows take about a
// minute): in QUOR_BENCH_LEDGER_DIR when that is set, kept for the next run, else in a
// temporary folder removed at the end. Its schema is as generated; opening it brings it up to
// date.
std::filesystem::path ledger_file(std::int64_t transactions);

struct SummaryRow {
  const char* benchmark;  // the function's name
  const char* label;
  const char* goal;
};

// Prints Google Benchmark's own table, then the figures of the rows as a Markdown table for
// the README, a column per ledger size (the benchmark's argument).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  SummaryReporter(std::vector<SummaryRow> rows, std::string goal_heading);

  void ReportRuns(const std::vector<Run>& runs) override;
  void print_summary() const;

 private:
  struct Figure {
    double ms = 0;
    bool from_median = false;
  };

  std::vector<SummaryRow> rows_;
  std::string goal_heading_;
  std::map<std::string, std::map<std::int64_t, Figure>> figures_;
};

}  // namespace quor::bench
