#!/usr/bin/env bash
# Typing in the real window under Xvfb: in the dashboard's "New Expense" dialog, 40 characters
# typed at 20 ms a key and followed at once by a click on the amount field all land in the
# description; the amount typed next is the amount stored. Keys still queued when the click
# arrives would land in the amount field and survive its filter when they are digits.
# At 20 ms a key WebKit alone let the click overtake the last keys in most runs; the host keeps
# them in order (src/host/gtk/input_order_gtk.h).
set -uo pipefail
quor=${1:?usage: typing.sh <quor binary>}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/environment.sh"
export QUOR_TODAY=2026-03-15

# The window's page cannot be scripted: its fields are found by Chromium's layout of the same
# pages (see entry_layout.mjs).
layout=$(QUOR_BIN=$quor node "$here/entry_layout.mjs") || { echo "no layout: $layout"; exit 1; }

xvfb-run -a -s "-screen 0 1440x900x24" bash -s "$quor" "$work" "$here" "$layout" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"
read -r rail_x rail_y field_x field_y field_w field_h amount_x amount_y _ <<<"$4"
description='Rent for unit 12 at Sea Point, flat 14B.'
[ ${#description} -eq 40 ] || fail "the description must be 40 characters"

start_window
timeout 10 xdotool windowfocus --sync "$main"
# The first load shows the dashboard's cards; the rail is there from the start.
sleep 2
xdotool mousemove "$rail_x" "$rail_y" click 1
sleep 1
xdotool mousemove "$((field_x + 20))" "$((field_y + field_h / 2))" click 1
xdotool type --delay 20 "$description"
xdotool mousemove "$amount_x" "$amount_y" click 1
xdotool type --delay 20 8500
xdotool key Return

wanted="\"description\":\"$description\",\"amount\":-8500.0,"
stored=
for _ in $(seq 1 50); do
  sleep 0.2
  send 'plugin:data|list_transactions {}'
  sleep 0.2
  stored=$(grep '^plugin:data|list_transactions 200 \[{' "$work/out" | tail -1)
  [ -n "$stored" ] && break
done
[ -n "$stored" ] || fail "no expense was stored"
grep -qF "$wanted" <<<"$stored" || fail "typed '$description' and 8500, stored: $stored"
kill -TERM $pid
wait $pid
echo "40 characters at 20 ms a key and a click at once: all in the description, the amount 8500"
INNER
