#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace quor::bench {

// One line of the summary table: a benchmark (run on the two ledger sizes), how the table
// names it and its goal (at 100 000 transactions unless the table says otherwise).
struct SummaryRow {
  const char* benchmark;
  const char* label;
  const char* goal;
};

// Prints Google Benchmark's own table, then the figures as a Markdown table for the README:
// with repetitions the median stands for a benchmark, else its one run. `goal_heading` heads
// the goals' column.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  explicit SummaryReporter(std::vector<SummaryRow> rows, std::string goal_heading = "Goal at 100k");

  void ReportRuns(const std::vector<Run>& runs) override;
  void print_summary() const;

 private:
  struct Figure {
    double ms = 0;
    bool from_median = false;
  };

  static std::string cell(const std::map<std::int64_t, Figure>& sizes, std::int64_t size);

  std::vector<SummaryRow> rows_;
  std::string goal_heading_;
  std::map<std::string, std::map<std::int64_t, Figure>> figures_;
};

// A benchmark program's main: `check` first (it throws what differs between the fast paths and
// the plain definitions, which ends the program with status 1), then every registered benchmark
// (a failure among them ends it the same way), then the summary of `rows` under `goal_heading`.
int run_with_summary(int argc, char** argv, std::vector<SummaryRow> rows,
                     const std::function<void()>& check = {},
                     std::string goal_heading = "Goal at 100k");

}  // namespace quor::bench
