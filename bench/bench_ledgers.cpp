/*
 * Hands out database files of generated transactions by size, and gathers benchmark timings into a
 * Markdown table. A file is generated only when none of its name exists in the folder, so later
 * calls reuse it, and so do later runs when the folder is kept. The reporter stores its figures
 * while the runs come in and print_summary only reads them, so it belongs after the benchmarks
 * have run.
 */
#include "bench/bench_ledgers.h"

#include "bench/ledger_generator.h"
#include "core/store/bootstrap.h"
#include "core/testing/temp_dir.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace quor::bench {
namespace {

// An empty variable counts as unset. The temporary folder is a static made on first need, so later
// calls get the same one and find the files already generated there.
std::filesystem::path folder() {
  if (const char* kept = std::getenv("QUOR_BENCH_LEDGER_DIR"); kept && *kept) {
    std::filesystem::create_directories(kept);
    return kept;
  }
  static const std::unique_ptr<testing::TempDir> temporary = std::make_unique<testing::TempDir>();
  return temporary->path();
}

// Without ANALYZE: the program never runs it, so its queries must be planned well without the
// statistics.
void generate(const std::filesystem::path& file, std::int64_t transactions) {
  std::fprintf(stderr, "Generating a ledger of %lld transactions... ",
               static_cast<long long>(transactions));
  const auto start = std::chrono::steady_clock::now();
  Connection db(file);
  bootstrap_schema(db);
  LedgerShape shape;
  shape.transactions = transactions;
  generate_ledger(db, shape);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "%.1f s\n", took.count());
}

// A size without a figure, such as one left out by a filter, gives "-"; 12.3456 gives "12.35 ms".
std::string cell(const std::map<std::int64_t, double>& sizes, std::int64_t size) {
  auto found = sizes.find(size);
  if (found == sizes.end()) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f ms", found->second);
  return text;
}

}  // namespace

std::filesystem::path ledger_file(std::int64_t transactions) {
  const std::filesystem::path file = folder() / ("ledger-" + std::to_string(transactions) + ".db");
  if (!std::filesystem::exists(file)) generate(file, transactions);
  return file;
}

// Colours only on a terminal, so the figures can be piped into a file and quoted as they are.
SummaryReporter::SummaryReporter(std::vector<SummaryRow> rows, std::string goal_heading)
    : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular),
      rows_(std::move(rows)),
      goal_heading_(std::move(goal_heading)) {}

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  // With repetitions the median stands for the benchmark, else its one run.
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
    // The argument arrives as text, "100000" for kSmall; a benchmark registered without one would
    // make stoll throw.
    const std::int64_t size = std::stoll(run.run_name.args);
    Figure& figure = figures_[run.run_name.function_name][size];
    // Once a median is held, a plain run no longer replaces it; among plain runs the last one
    // stays.
    if (figure.from_median && !median) continue;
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
    // A benchmark that did not run gets no row at all.
    if (found == figures_.end()) continue;
    std::map<std::int64_t, double> sizes;
    for (const auto& [size, figure] : found->second) sizes[size] = figure.ms;
    std::printf("| %s | %s | %s | %s |\n", row.label, cell(sizes, kSmall).c_str(),
                cell(sizes, kLarge).c_str(), row.goal);
  }
}

}  // namespace quor::bench
