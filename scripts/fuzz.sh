#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) into
# build/fuzz and runs each one: the import's readers seeded from the statements and receipts in
# tests/fixtures/import/, the dispatcher's reading of arguments from tests/fixtures/dispatcher_args/,
# the restore's reading of a backup's rows from tests/fixtures/backup_rows/.
#
# Usage: scripts/fuzz.sh [--smoke | inputs]
#   --smoke   a few seconds per target, as the test suite runs it
#   inputs    how many inputs each target runs (default 10000000)
# QUOR_FUZZ_BUILD names another build folder. QUOR_FUZZ_JOBS=N shares the inputs among N
# processes, each running inputs/N. New inputs that reach new code are kept in
# <build>/corpus/<target> for the next run; a crashing input, and the processes' logs, are
# written to <build>/logs/<target>.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${QUOR_FUZZ_BUILD:-$top/build/fuzz}
jobs=${QUOR_FUZZ_JOBS:-1}
limit=(-runs="${1:-10000000}")
if [ "${1:-}" = "--smoke" ]; then
  limit=(-max_total_time=5)
elif [ "$jobs" -gt 1 ]; then
  limit=(-runs=$((${1:-10000000} / jobs)) -jobs="$jobs" -workers="$jobs")
fi

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DQUOR_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$build" --target statement_csv_fuzz receipt_text_fuzz receipt_image_fuzz dispatcher_args_fuzz \
  backup_rows_fuzz

run() {
  local target=$1 seeds=$2
  local corpus=$build/corpus/$target
  mkdir -p "$corpus" "$build/logs/$target"
  echo "== $target"
  (cd "$build/logs/$target" && "$build/tests/fuzz/$target" "${limit[@]}" -max_len=4096 \
    -print_final_stats=1 "$corpus" "$seeds")
}
run statement_csv_fuzz "$top/tests/fixtures/import/statements"
run receipt_text_fuzz "$top/tests/fixtures/import/receipts"
run receipt_image_fuzz "$top/tests/fixtures/import/receipt_images"
run dispatcher_args_fuzz "$top/tests/fixtures/dispatcher_args"
run backup_rows_fuzz "$top/tests/fixtures/backup_rows"
