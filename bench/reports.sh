#!/usr/bin/env bash
# The reports benchmark: one report of the reports page for "6mo", "this-year" and ten years
# on the generated ledgers of 100 000 and 1 000 000 transactions, run as bench/ledger.sh runs
# its own (same arguments, same QUOR_BENCH_LEDGER_DIR), ending with a Markdown table.
#
# Usage: bench/reports.sh [build folder] [Google Benchmark flags...]
QUOR_BENCH_TARGET=reports_bench exec "$(dirname "$0")/ledger.sh" "$@"
