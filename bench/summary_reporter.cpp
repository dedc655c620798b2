/*
 * Takes a benchmark program from its flags to the closing table. While the benchmarks run,
 * ReportRuns passes results on to the console output and keeps one time per function name and
 * ledger size in figures_. print_summary reads that map, so it has to come after the runs.
 */
#include "bench/summary_reporter.h"

#include "bench/generated_ledgers.h"

#include <cstdio>
#include <exception>

#include <unistd.h>

namespace quor::bench {

int run_with_summary(int argc, char** argv, std::vector<SummaryRow> rows,
                     const std::function<void()>& check, std::string goal_heading) {
  benchmark::Initialize(&argc, argv);
  // Initialize has already removed the flags it knows, so whatever is left is a mistake.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter(std::move(rows), std::move(goal_heading));
  try {
    if (check) check();
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  reporter.print_summary();
  benchmark::Shutdown();
  return 0;
}

// Colours only on a terminal, so the figures can be piped into a file and quoted as they are.
SummaryReporter::SummaryReporter(std::vector<SummaryRow> rows, std::string goal_heading)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
      rows_(std::move(rows)),
      goal_heading_(std::move(goal_heading)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
    // The argument arrives as text, "1000000" for the large ledger; a benchmark registered without
    // one makes stoll throw and ends the program.
    const std::int64_t size = std::stoll(run.run_name.args);
    Figure& figure = figures_[run.run_name.function_name][size];
    // Once a median is stored, single runs no longer replace it.
    if (figure.from_median && !median) continue;
    // Times not in milliseconds are taken as microseconds: 2500 becomes 2.5 ms.
    figure = {run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1 : 1e-3),
              median};
  }
}

void SummaryReporter::print_summary() const {
  std::printf("\n| Operation | 100k transactions | 1M transactions | %s |\n",
              goal_heading_.c_str());
  std::printf("|---|---:|---:|---:|\n");
  for (const SummaryRow& row : rows_) {
    auto found = figures_.find(row.benchmark);
    // A benchmark that was filtered out or failed has no figures, so its row is dropped; one
    // missing size shows "-".
    if (found == figures_.end()) continue;
    std::printf("| %s | %s | %s | %s |\n", row.label, cell(found->second, kSmall).c_str(),
                cell(found->second, kLarge).c_str(), row.goal);
  }
}

std::string SummaryReporter::cell(const std::map<std::int64_t, Figure>& sizes, std::int64_t size) {
  auto found = sizes.find(size);
  if (found == sizes.end()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", found->second.ms);
  return text;
}

}  // namespace quor::bench
