#!/usr/bin/env bash
# The keys and the pointer in the real window under Xvfb, as a newcomer uses them: a dialog
# opened from the rail takes the keys typed right away in its first field; its date field takes
# a date in the South African order (year, month, day) whatever the machine's locale; the
# rail button's tooltip does not stay over the dialog it opened; Escape closes the dialog.
set -uo pipefail
quor=${1:?usage: keys.sh <quor binary>}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/environment.sh"
export QUOR_TODAY=2026-03-15 LANG=C.UTF-8 LC_ALL=C.UTF-8

# The window's page cannot be scripted: its fields are found by Chromium's layout of the same
# pages (see entry_layout.mjs).
layout=$(QUOR_BIN=$quor node "$here/entry_layout.mjs") || { echo "no layout: $layout"; exit 1; }

xvfb-run -a -s "-screen 0 1440x900x24" bash -s "$quor" "$work" "$here" "$layout" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"
eval "$4"

# The program's small windows that show now besides window main: a tooltip is one.
popups() {
  xdotool search --onlyvisible --class quor | while read -r window; do
    [ "$window" = "$main" ] || [ "$(xdotool getwindowname "$window")" != quor ] || echo "$window"
  done
}
# The rows stored, as the data command lists them.
stored() {
  local before
  before=$(wc -l <"$work/out")
  send 'plugin:data|list_transactions {}'
  for _ in $(seq 1 50); do
    [ "$(wc -l <"$work/out")" -gt "$before" ] && break
    sleep 0.2
  done
  tail -1 "$work/out"
}
wait_stored() {
  local rows
  for _ in $(seq 1 25); do
    rows=$(stored)
    grep -qF "$1" <<<"$rows" && return 0
    sleep 0.2
  done
  fail "not stored: $1; the rows: $rows"
}

start_window
timeout 10 xdotool windowfocus --sync "$main"
sleep 2

# The pointer rests on the rail button while the dialog opens over it.
xdotool mousemove "$expense_x" "$expense_y" click 1
sleep 1.5
[ -z "$(popups)" ] || fail "a tooltip stays over the dialog that its button opened"
# Typed before anything else: the description field has the focus.
xdotool type --delay 40 'Groceries'
# Tab, not a press, reaches the date field: a press opens its calendar, which takes the keys.
xdotool key Tab
xdotool type --delay 40 2026
xdotool key Right
xdotool type --delay 40 02
xdotool key Right
xdotool type --delay 40 14
# The click waits for the keys: a click overtaking keys is typing.sh's matter.
sleep 0.5
xdotool mousemove "$amount_x" "$amount_y" click 1
xdotool type --delay 40 120
xdotool key Return
wait_stored '"date":"2026-02-14","description":"Groceries","amount":-120.0,'
# The dialog closes once the answer is in.
sleep 1

# Escape closes a dialog: the next rail button is pressed, not the dim layer.
xdotool mousemove "$expense_x" "$expense_y" click 1
sleep 1
xdotool key Escape
sleep 0.5
xdotool mousemove "$income_x" "$income_y" click 1
sleep 1
xdotool type --delay 40 'Salary'
sleep 0.5
xdotool mousemove "$amount_x" "$amount_y" click 1
xdotool type --delay 40 900
xdotool key Return
wait_stored '"description":"Salary","amount":900.0,'

kill -TERM $pid
wait $pid
echo "focus on open, a South African date, no tooltip left over, Escape: as a newcomer expects"
INNER
