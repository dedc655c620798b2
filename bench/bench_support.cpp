/*
 * Opens each generated ledger once per process and drives a benchmark program from its arguments
 * to its closing table. The ledgers sit in one function-local static, so the check and the
 * benchmarks that ask for the same size share a connection and whatever was changed through it.
 * The reporter collects figures during the runs, and the summary is printed from them afterwards.
 */
#include "bench/bench_support.h"

#include "bench/ledger_generator.h"
#include "core/store/bootstrap.h"
#include "core/testing/temp_dir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

namespace quor::bench {
namespace {

class Ledgers {
 public:
  Connection& get(std::int64_t transactions) {
    auto found = open_.find(transactions);
    if (found != open_.end()) return *found->second;
    const std::filesystem::path file =
        folder() / ("ledger-" + std::to_string(transactions) + ".db");
    // Asked before the connection is made: opening and bootstrapping create the file, after which
    // a new ledger would look ready and stay empty.
    const bool ready = std::filesystem::exists(file);
    auto db = std::make_unique<Connection>(file);
    // Runs on a reused file too, not only on a new one.
    bootstrap_schema(*db);
    if (!ready) generate(*db, transactions);
    // The map owns the connection through a pointer, so the reference handed out stays valid when
    // another size is added.
    return *open_.emplace(transactions, std::move(db)).first->second;
  }

 private:
  std::filesystem::path folder() {
    if (const char* kept = std::getenv("QUOR_BENCH_LEDGER_DIR"); kept && *kept) {
      std::filesystem::create_directories(kept);
      return kept;
    }
    // Made only when no kept folder is set, then reused for the other sizes.
    if (!temporary_) temporary_ = std::make_unique<testing::TempDir>();
    return temporary_->path();
  }

  static void generate(Connection& db, std::int64_t transactions) {
    std::fprintf(stderr, "Generating a ledger of %lld transactions... ",
                 static_cast<long long>(transactions));
    const auto start = std::chrono::steady_clock::now();
    LedgerShape shape;
    shape.transactions = transactions;
    generate_ledger(db, shape);
    // Gathers the query planner's statistics once the rows are in. They are stored in the
    // database, so a kept ledger has them on the next run without repeating this.
    db.exec("ANALYZE");
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr, "%.1f s\n", took.count());
  }

  // Declared before the connections, hence destroyed after them: the databases are closed before
  // their folder goes.
  std::unique_ptr<testing::TempDir> temporary_;
  std::map<std::int64_t, std::unique_ptr<Connection>> open_;
};

// Prints Google Benchmark's own table, then the figures as a Markdown table for the README.
class SummaryReporter : public benchmark::ConsoleReporter {
  struct Figure {
    double ms = 0;
    bool from_median = false;
  };

 public:
  // Colours only on a terminal, so the figures can be piped into a file and quoted as they are.
  SummaryReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the median stands for the benchmark, else its one run.
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
      // The size is the benchmark's argument as text, so each benchmark reported here needs a
      // numeric one.
      const std::int64_t size = std::stoll(run.run_name.args);
      Figure& figure = figures_[run.run_name.function_name][size];
      // Plain runs overwrite each other until a median arrives, which then stays.
      if (figure.from_median && !median) continue;
      // Figures are kept in milliseconds: a run reported as 2500 microseconds is stored as 2.5.
      figure = {run.GetAdjustedRealTime() * (run.time_unit == benchmark::kMillisecond ? 1 : 1e-3),
                median};
    }
  }

  void print_summary(const std::vector<SummaryRow>& rows) const {
    std::printf("\n| Operation | 100k transactions | 1M transactions | Goal at 100k |\n");
    std::printf("|---|---:|---:|---:|\n");
    for (const SummaryRow& row : rows) {
      auto found = figures_.find(row.benchmark);
      // Rows follow the caller's order, and one whose benchmark was filtered out is dropped.
      if (found == figures_.end()) continue;
      std::printf("| %s | %s | %s | %s |\n", row.label, cell(found->second, kSmall).c_str(),
                  cell(found->second, kLarge).c_str(), row.goal);
    }
  }

 private:
  static std::string cell(const std::map<std::int64_t, Figure>& sizes, std::int64_t size) {
    auto found = sizes.find(size);
    if (found == sizes.end()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f ms", found->second.ms);
    return text;
  }

  std::map<std::string, std::map<std::int64_t, Figure>> figures_;
};

}  // namespace

Connection& ledger(std::int64_t transactions) {
  static Ledgers ledgers;
  return ledgers.get(transactions);
}

// Gives 1 for an unknown argument or a failed check, before anything is timed, else 0.
int run_benchmarks(int argc, char** argv, const std::function<void(Connection&)>& check,
                   const std::vector<SummaryRow>& summary) {
  // Takes the library's own flags out of argv, so whatever remains is unrecognized.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    // Generates or opens the small ledger even when the filter picks only benchmarks on the large
    // one.
    check(ledger(kSmall));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_summary(summary);
  benchmark::Shutdown();
  return 0;
}

}  // namespace quor::bench
