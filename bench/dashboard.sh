#!/usr/bin/env bash
# The dashboard benchmarks: builds dashboard_bench and runs it on generated ledgers of 100 000
# and 1 000 000 transactions, five repetitions each, ending with a Markdown table of the
# medians. Set QUOR_BENCH_LEDGER_DIR to a folder to keep the generated ledgers for the next run.
#
# Usage: bench/dashboard.sh [build folder] [Google Benchmark flags...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target dashboard_bench
exec "$build/bench/dashboard_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  "${@:2}"
