#pragma once

// What the benchmarks on generated ledgers share: the ledgers of 100 000 and 1 000 000
// transactions, and a main that checks the fast paths against the plain definitions first and
// ends with the medians as a Markdown table for the README.
//
// QUOR_BENCH_LEDGER_DIR=<folder> keeps the generated databases there and reuses them on the
// next run (generating the million rows takes a while); by default they go to a temporary
// folder that is removed at the end.

#include "core/sqlite/connection.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace quor::bench {

constexpr std::int64_t kSmall = 100000;
constexpr std::int64_t kLarge = 1000000;

// The generated ledger of that many transactions, generated on first use.
Connection& ledger(std::int64_t transactions);

// One line of the summary table: a benchmark (run with the ledger size as its argument), what
// it measures, and its goal at 100 000 transactions.
struct SummaryRow {
  const char* benchmark;
  const char* label;
  const char* goal;
};

// Runs `check` on the small ledger (it throws what differs), then the registered benchmarks,
// then prints the summary; the process's exit status.
int run_benchmarks(int argc, char** argv, const std::function<void(Connection&)>& check,
                   const std::vector<SummaryRow>& summary);

}  // namespace quor::bench
