#!/usr/bin/env bash
# The import-commit benchmark: 10 000 reviewed rows written in one transaction, five
# repetitions, medians reported. Goal: at most 150 ms.
#
# Usage: bench/import.sh [build folder] [Google Benchmark flags...]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build}
cmake -S "$top" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target import_bench
exec "$build/bench/import_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  "${@:2}"
