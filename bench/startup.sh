#!/usr/bin/env bash
# Start-up time and memory of the real window under Xvfb: milliseconds from the start of the
# process until the first page is painted, the proportional set size (PSS) of the program with
# its web-view processes and their private memory (USS: PSS shares the libraries' pages with
# every other process that maps them, so it moves with whatever else runs on the machine), and
# the CPU time they still use in the second second after the first paint (near 0 once the
# window is idle). Goals on a 16-core machine: 400 ms, 220 MB PSS.
#
# With QUOR_BENCH_LEDGER=<ledger.db> every run starts on a copy of that ledger (a generated one,
# see the README), brought up to date once beforehand so that no run pays the migration.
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

# CPU time of the process tree so far, in clock ticks.
cpu_ticks() {
  local total=0 p ticks
  for p in $(descendants "$1"); do
    ticks=$(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0)
    total=$(( total + ticks ))
  done
  echo "$total"
}

# Opens the ledger once with the program so that its schema is current; prints the folder that
# holds the migrated copy.
migrated_ledger() {
  local ledger=$1 folder line pid
  folder=$(mktemp -d)
  mkdir -p "$folder/com.quor.desktop"
  cp "$ledger" "$folder/com.quor.desktop/ploverbook.db"
  coproc SERVE { XDG_DATA_HOME=$folder exec "$quor" --serve --port 0; }
  pid=$SERVE_PID
  read -r line <&"${SERVE[0]}"
  local base=${line#QUOR listening on } token=${line#*token=}
  base=${base%%\?*}
  curl -s -o /dev/null -X POST -H "X-Quor-Token: $token" -H 'Content-Type: application/json' \
    --data '{}' "${base}ipc/plugin%3Adata%7Clist_accounts"
  kill -TERM "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$folder"
}

measure() {
  local quor=$1 work painted pid
  work=$(mktemp -d)
  if [ -n "${QUOR_BENCH_MIGRATED:-}" ]; then
    mkdir -p "$work/data/com.quor.desktop"
    cp "$QUOR_BENCH_MIGRATED/com.quor.desktop/ploverbook.db" "$work/data/com.quor.desktop/"
  fi
  export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache WEBKIT_A11Y_BUS_ADDRESS=
  export QUOR_RATES_SERVICE=http://127.0.0.1:9 QUOR_TEST_HOOKS=1
  # The frame's dock (bottom centre) has many colours once painted; the bare window has one.
  read -r painted pid < <("$probe" 280 715 720 80 20000 "$quor" --test-hooks)
  sleep 1
  local before after
  before=$(cpu_ticks "$pid")
  sleep 1
  after=$(cpu_ticks "$pid")
  local pss_kb=0 uss_kb=0 p kb
  for p in $(descendants "$pid"); do
    kb=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
    pss_kb=$(( pss_kb + ${kb:-0} ))
    kb=$(awk '/^Private_(Clean|Dirty):/ {s += $2} END {print s}' "/proc/$p/smaps_rollup" \
      2>/dev/null || true)
    uss_kb=$(( uss_kb + ${kb:-0} ))
  done
  kill -TERM "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  rm -rf "$work"
  echo "$painted $(( pss_kb / 1024 )) $(( uss_kb / 1024 ))" \
    "$(( (after - before) * 1000 / $(getconf CLK_TCK) ))"
}
if [ -z "${QUOR_BENCH_INSIDE_XVFB:-}" ]; then
  if [ -n "${QUOR_BENCH_LEDGER:-}" ]; then
    QUOR_BENCH_MIGRATED=$(migrated_ledger "$QUOR_BENCH_LEDGER")
    export QUOR_BENCH_MIGRATED
    trap 'rm -rf "$QUOR_BENCH_MIGRATED"' EXIT
  fi
  QUOR_BENCH_INSIDE_XVFB=1 xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$quor" "$runs"
  exit
fi

results=()
for i in $(seq 1 "$runs"); do
  read -r ms mb uss cpu < <(measure "$quor")
  echo "run $i: first paint $ms ms, PSS $mb MB, USS $uss MB, CPU in the 2nd second after it $cpu ms"
  results+=("$ms $mb $uss $cpu")
done
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ms=$(printf '%s\n' "${results[@]}" | cut -d' ' -f1 | median)
mb=$(printf '%s\n' "${results[@]}" | cut -d' ' -f2 | median)
uss=$(printf '%s\n' "${results[@]}" | cut -d' ' -f3 | median)
cpu=$(printf '%s\n' "${results[@]}" | cut -d' ' -f4 | median)
echo "median: first paint $ms ms (goal 400), PSS $mb MB (goal 220), USS $uss MB," \
  "CPU in the 2nd second $cpu ms"
