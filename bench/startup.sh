#!/usr/bin/env bash
# Start-up time and memory of the real window under Xvfb: milliseconds from the start of the
# process until the first page is painted, and the proportional set size (PSS) of the program
# with its web-view processes once the page shows. Goals on a 16-core machine: 400 ms, 220 MB.
#
# Usage: bench/startup.sh [quor binary] [runs]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quor=${1:-$top/build/src/host/quor}
runs=${2:-5}
probe=$(dirname "$quor")/../../bench/paint_probe

# The process and every process below it (the web view's processes are its children).
descendants() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" || true); do descendants "$child"; done
}

measure() {
  local quor=$1 work painted pid
  work=$(mktemp -d)
  export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache WEBKIT_A11Y_BUS_ADDRESS=
  export QUOR_RATES_SERVICE=http://127.0.0.1:9
  # The frame's dock (bottom centre) has many colours once painted; the bare window has one.
  read -r painted pid < <("$probe" 280 715 720 80 20000 "$quor" --test-hooks)
  sleep 1
  local pss_kb=0 p kb
  for p in $(descendants "$pid"); do
    kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
    pss_kb=$(( pss_kb + ${kb:-0} ))
  done
  kill -TERM "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  rm -rf "$work"
  echo "$painted $(( pss_kb / 1024 ))"
}
if [ -z "${QUOR_BENCH_INSIDE_XVFB:-}" ]; then
  QUOR_BENCH_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$quor" "$runs"
fi

results=()
for i in $(seq 1 "$runs"); do
  read -r ms mb < <(measure "$quor")
  echo "run $i: first paint $ms ms, PSS $mb MB"
  results+=("$ms $mb")
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)
mb=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)
echo "median: first paint $ms ms (goal 400), PSS $mb MB (goal 220)"
