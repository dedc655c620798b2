#!/usr/bin/env bash
# The receipt-scan benchmark: one picture prepared, recognised and parsed with the engine
# loaded, five repetitions, medians reported (goal: at most 300 ms a picture), and apart from
# them the first picture of a fresh scanner, the model's load included.
#
# Usage: bench/receipt.sh [build folder] [Google Benchmark flags...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target receipt_bench
exec "$build/bench/receipt_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  "${@:2}"
