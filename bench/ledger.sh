#!/usr/bin/env bash
# The ledger benchmarks: builds ledger_bench and runs it on generated ledgers of 100 000 and
# 1 000 000 transactions, five repetitions each, ending with a Markdown table of the medians.
# Set QUOR_BENCH_LEDGER_DIR to a folder to keep the generated ledgers for the next run.
# QUOR_BENCH_TARGET names another benchmark on the same ledgers (bench/reports.sh sets it).
#
# Usage: bench/ledger.sh [build folder] [Google Benchmark flags...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
target=${QUOR_BENCH_TARGET:-ledger_bench}
cmake --build "$build" --target "$target"
exec "$build/bench/$target" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  "${@:2}"
