#!/usr/bin/env bash
# Typing in the real window under Xvfb, and what the window costs at rest.
#
# - Keystroke latency: in the dashboard's "New Expense" dialog, each key pressed (XTEST) once
#   the field is still, until the field shows it (`typing_probe settled`): median and 95th
#   percentile over the description's and the amount's keys. Goal: 16 ms and 33 ms.
# - Lag at pace: 40 characters pressed every 30 ms; from the last press until the field is
#   still. Whatever is still queued then would land in the next field the user clicks.
# - Idle: the share of one core the program and its web-view processes use over 10 s on the
#   dashboard, with the window focused (the wordmark breathing), unfocused, and focused again
#   after a minute without input (the breath resting). Goals: focused 2 %, unfocused 1 %.
# - PSS of the program with its web-view processes, as bench/startup.sh measures it.
#
# Runs once as the program chooses (the script engine's JIT off) and once with JSC_useJIT=true.
# Usage: bench/typing.sh [quor binary]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
quor=${1:-$top/build/src/host/quor}
probe=$(dirname "$quor")/../../bench/typing_probe

if [ -z "${QUOR_BENCH_INSIDE_XVFB:-}" ]; then
  # The window's places are found by laying the same pages out in Chromium (see the script).
  layout=$(QUOR_BIN=$quor node "$top/tests/window/entry_layout.mjs")
  QUOR_BENCH_INSIDE_XVFB=1 QUOR_BENCH_LAYOUT=$layout \
    exec xvfb-run -a -s "-screen 0 1440x900x24" "$0" "$quor"
fi
eval "$QUOR_BENCH_LAYOUT"
rail_x=$expense_x rail_y=$expense_y
field_x=$description_x field_y=$description_y field_w=$description_w field_h=$description_h
# The field's inside, clear of its border, whose colour changes with the focus.
area="$((field_x + 4)) $((field_y + 4)) $((field_w - 8)) $((field_h - 8))"
amount_area="$((amount_x - 90)) $((amount_y - 12)) 180 24"

descendants() {
  local child
  echo "$1"
  for child in $(pgrep -P "$1" || true); do descendants "$child"; done
}
# CPU ticks of the program and its web-view processes.
ticks() {
  local total=0 p
  for p in $(descendants "$1"); do
    total=$((total + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0)))
  done
  echo "$total"
}
core_share() {
  local before after
  before=$(ticks "$1")
  sleep 10
  after=$(ticks "$1")
  awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.1f", 100 * t / hz / 10 }'
}
pss_mb() {
  local kb=0 p v
  for p in $(descendants "$1"); do
    v=$(awk '/^Pss:/ {print $2}' "/proc/$p/smaps_rollup" 2>/dev/null || true)
    kb=$((kb + ${v:-0}))
  done
  echo $((kb / 1024))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
percentile95() { sort -n | awk '{ v[NR] = $1 } END { i = int(0.95 * (NR - 1) + 1.5); if (i > NR) i = NR; print v[i] }'; }

measure() {
  local work pid
  work=$(mktemp -d)
  mkdir -p "$work/config/gtk-3.0"
  # A blinking caret would count as paint.
  printf '[Settings]\ngtk-cursor-blink = false\n' >"$work/config/gtk-3.0/settings.ini"
  XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config \
    WEBKIT_A11Y_BUS_ADDRESS= GSETTINGS_BACKEND=memory QUOR_RATES_SERVICE=http://127.0.0.1:9 QUOR_TEST_HOOKS=1 \
    "$quor" --test-hooks </dev/null >/dev/null 2>"$work/stderr" &
  pid=$!
  local main
  main=$(timeout 30 xdotool search --sync --onlyvisible --name '^QUOR$' | head -1)
  sleep 3
  xdotool windowfocus --sync "$main"
  local focused unfocused quiet other
  focused=$(core_share "$pid")
  # Another program's window takes the focus, as when the user turns to something else.
  xmessage -geometry +0+0 'elsewhere' &
  other=$!
  xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name '^xmessage$' | head -1)"
  unfocused=$(core_share "$pid")
  kill "$other"
  xdotool windowfocus --sync "$main"
  sleep 61
  quiet=$(core_share "$pid")

  xdotool mousemove "$rail_x" "$rail_y" click 1
  sleep 1
  xdotool mousemove "$((field_x + 20))" "$((field_y + field_h / 2))" click 1
  sleep 0.5
  "$probe" $area 'rent for unit twelve' settled >"$work/description"
  xdotool mousemove "$amount_x" "$amount_y" click 1
  sleep 0.5
  "$probe" $amount_area '8500.25' settled >"$work/amount"
  xdotool mousemove "$((field_x + 20))" "$((field_y + field_h / 2))" click 1
  xdotool key ctrl+a BackSpace
  sleep 0.5
  local lag
  lag=$("$probe" $area 'the quick brown fox jumps over the lazy.' paced 30 | awk '{print $2}')
  local keys median p95
  keys=$(cat "$work/description" "$work/amount" | awk '$1 == "key" {print $3}')
  median=$(median <<<"$keys")
  p95=$(percentile95 <<<"$keys")
  echo "$median $p95 $lag $focused $unfocused $quiet $(pss_mb "$pid")"
  kill -TERM "$pid"
  while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  rm -rf "$work"
}

report() {
  local label=$1 median p95 lag focused unfocused quiet pss
  read -r median p95 lag focused unfocused quiet pss
  printf '| %s | %s | %s | %s | %s %% | %s %% | %s %% | %s |\n' \
    "$label" "$median" "$p95" "$lag" "$focused" "$unfocused" "$quiet" "$pss"
}

echo '| script engine | key median ms | key p95 ms | lag at 30 ms/key | idle focused | idle unfocused | focused, a minute without input | PSS MB |'
echo '|---|---|---|---|---|---|---|---|'
measure | report 'JIT off (default)'
JSC_useJIT=true measure | report 'JIT on'
