#!/usr/bin/env bash
# Typing in the real window under Xvfb while every core of the machine is kept busy, as a build
# or a browser beside the program would: in the dashboard's "New Expense" dialog, 40 characters
# typed at 20 ms a key and followed at once by a click on the amount field all land in the
# description, and the amount typed right after the click is the amount stored, to its first
# digit; a new card's name and starting balance likewise. Keys still queued when the click
# arrives would land in the amount field and survive its filter when they are digits; a key lost
# right after the click would store 500 for 8500. The host keeps the keys and the presses in
# their order however far behind the page is (src/host/gtk/input_order_gtk.h).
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
eval "$4"

# Every core busy for as long as the typing lasts, and never longer than two minutes.
busy=()
keep_cores_busy() {
  for _ in $(seq "$(nproc)"); do
    timeout 120 sh -c 'while :; do :; done' &
    busy+=($!)
  done
}
rest_cores() {
  [ ${#busy[@]} -gt 0 ] && kill "${busy[@]}" 2>/dev/null
  busy=()
}
trap rest_cores EXIT

# Waits until the answer to a listing holds `wanted`.
wait_listed() {
  local command=$1 wanted=$2 listed=
  for _ in $(seq 1 60); do
    send "$command {}"
    sleep 0.5
    listed=$(grep "^$command 200 " "$work/out" | tail -1)
    grep -qF "$wanted" <<<"$listed" && return 0
  done
  fail "wanted $wanted, listed: $listed"
}

start_window
timeout 10 xdotool windowfocus --sync "$main"
# The first load shows the dashboard's cards; the rail is there from the start.
sleep 2
keep_cores_busy

# A person waits to see the dialog before typing into it; then nothing waits.
for description in 'Rent for unit 12 at Sea Point, flat 14B.' 'Levies for unit 7 at Green Point, 8 Ave.' \
  'School fees for term 2, Bishops, Grade 4'; do
  [ ${#description} -eq 40 ] || fail "the description must be 40 characters: $description"
  xdotool mousemove "$expense_x" "$expense_y" click 1
  sleep 2
  xdotool mousemove "$((description_x + 20))" "$((description_y + description_h / 2))" click 1
  xdotool type --delay 20 "$description"
  xdotool mousemove "$amount_x" "$amount_y" click 1
  xdotool type --delay 20 8500
  xdotool key Return
  wait_listed 'plugin:data|list_transactions' "\"description\":\"$description\",\"amount\":-8500.0,"
  # The dialog closes once the answer is in.
  sleep 1.5
done

xdotool mousemove "$add_card_x" "$add_card_y" click 1
sleep 2
xdotool mousemove "$card_name_x" "$card_name_y" click 1
xdotool type --delay 20 'Emergency Savings Pocket'
xdotool mousemove "$starting_x" "$starting_y" click 1
xdotool type --delay 20 5000
xdotool key Return
wait_listed 'plugin:data|list_accounts' '"name":"Emergency Savings Pocket"'
grep '^plugin:data|list_accounts 200 ' "$work/out" | tail -1 |
  grep -qE '"name":"Emergency Savings Pocket","type":"[a-z]+","color":"[^"]*","starting_balance":5000\.0,' ||
  fail "the new card's starting balance is not 5000"

rest_cores
kill -TERM $pid
wait $pid
echo "every core busy: three descriptions of 40 characters at 20 ms a key, each followed at once"
echo "by a click and 8500, and a card's name and 5000, all stored as typed"
INNER
