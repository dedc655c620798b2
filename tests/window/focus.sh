#!/usr/bin/env bash
# The keyboard in the real window under Xvfb, with a PIN set as a careful user has it (a focus
# that leaves the page would lock the window at once): the lock screen takes the PIN without a
# click; Tab and Shift+Tab go round an open dialog; a select's list, which takes the keyboard
# while it is open, does not lock the window; Escape hands the focus back to the button that
# opened the dialog, so Enter opens it again; a confirmation opens on Cancel, so the keys that
# would have reached the page behind it (and opened New Card) cancel it; Enter in a date field
# submits New Goal, with the date typed as its eight digits; Escape closes the net-worth
# breakdown and the register's editor, and a press on the bell closes the breakdown too; the
# Export card opens without drawing today's date into its empty From field. Where nothing is
# stored the screen tells: parts of the window's picture are compared before and after.
set -uo pipefail
quor=${1:?usage: focus.sh <quor binary>}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/environment.sh"
export QUOR_TODAY=2026-03-15

layout=$(QUOR_BIN=$quor node "$here/focus_layout.mjs") || { echo "no layout: $layout"; exit 1; }

xvfb-run -a -s "-screen 0 1440x900x24" bash -s "$quor" "$work" "$here" "$layout" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"
eval "$4"

wait_listed() {
  local command=$1 wanted=$2 listed=
  for _ in $(seq 1 30); do
    send "$command {}"
    sleep 0.4
    listed=$(grep "^$command 200 " "$work/out" | tail -1)
    grep -qF "$wanted" <<<"$listed" && return 0
  done
  fail "wanted $wanted, listed: $listed"
}
# A part of the window's picture (x y width height), kept as $work/<name>.png; the pointer rests
# where no page reacts to it.
shot() {
  xdotool mousemove 20 880
  sleep 0.5
  import -window "$main" -crop "$4x$5+$2+$3" +repage "$work/$1.png"
}
# How many pixels of two pictures differ beyond a shade.
differing() { compare -metric AE -fuzz 8% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
same() { [ "$(differing "$1" "$2")" -lt 40 ]; }
not_locked() { [ "$(corner)" != "srgb(10,12,16)" ] || fail "the window locked: $1"; }

start_window
send 'plugin:pin|set_pin {"pin":"2468"}'
expect 1 'plugin:pin|set_pin 200 null'
stop_window
start_window
wait_corner locked || fail "with a PIN set the window did not open locked"
unlock 2468 || fail "the PIN typed without a click did not unlock the window"
sleep 1.5

# Round and round an open dialog: the focus never leaves the page, so the window stays unlocked.
xdotool mousemove "$expense_x" "$expense_y" click 1
sleep 1.5
xdotool key --delay 30 $(printf 'Tab %.0s' $(seq 30)) $(printf 'shift+Tab %.0s' $(seq 30))
sleep 0.5
not_locked "Tab left the New Expense dialog"
# A select's list takes the keyboard while it is open: the window keeps the focus all the same.
xdotool mousemove "$category_x" "$category_y" click 1
sleep 1
xdotool key Escape
sleep 0.5
not_locked "a select's list was opened"
# Escape gives the focus back to New Expense on the rail: Enter opens the dialog again, on its
# first field.
xdotool key Escape
sleep 0.7
xdotool key Return
sleep 1.5
xdotool type --delay 40 'Croissant'
xdotool mousemove "$amount_x" "$amount_y" click 1
xdotool type --delay 40 35
xdotool key Return
wait_listed 'plugin:data|list_transactions' '"description":"Croissant","amount":-35.0,'
sleep 1.5

# "Delete account?" opens on Cancel: Tab twice comes back to it, and Enter cancels. Keys that
# reached the page behind would have opened New Card over it, which the screen would show.
shot page 400 150 640 600
xdotool mousemove "$delete_x" "$delete_y" click 1
sleep 1.5
xdotool key --delay 80 Tab Tab Return
sleep 1
shot answered 400 150 640 600
same page answered || fail "a dialog is open after the confirmation was cancelled"
wait_listed 'plugin:data|list_accounts' '"name":"Main Account"'
not_locked "Tab left the confirmation"

# New Goal: its name, Tab, the target, Tab, the date as eight digits, and Enter right there.
xdotool mousemove "$goal_x" "$goal_y" click 1
sleep 1.5
xdotool type --delay 40 Holiday
xdotool key Tab
xdotool type --delay 40 5000
xdotool key Tab
xdotool type --delay 60 20271231
xdotool key Return
wait_listed 'plugin:data|list_savings_goals' '"name":"Holiday","target_amount":5000.0,"target_date":"2027-12-31"'
sleep 1.5

# The breakdown closes on Escape, and on a press on the bell (which opens its own popover).
shot closed "$breakdown_x" "$breakdown_y" "$breakdown_w" "$breakdown_h"
xdotool mousemove "$worth_x" "$worth_y" click 1
shot opened "$breakdown_x" "$breakdown_y" "$breakdown_w" "$breakdown_h"
same closed opened && fail "the net-worth breakdown did not open"
xdotool key Escape
shot escaped "$breakdown_x" "$breakdown_y" "$breakdown_w" "$breakdown_h"
same closed escaped || fail "Escape left the breakdown open ($(differing closed escaped) pixels)"
xdotool mousemove "$worth_x" "$worth_y" click 1
sleep 0.7
xdotool mousemove "$bell_x" "$bell_y" click 1
shot belled "$breakdown_x" "$breakdown_y" "$breakdown_w" "$breakdown_h"
same closed belled || fail "the bell left the breakdown open ($(differing closed belled) pixels)"
xdotool key Escape

# The register's editor closes on Escape.
xdotool mousemove "$register_x" "$register_y" click 1
sleep 2
shot table "$table_x" "$table_y" "$table_w" 300
xdotool mousemove "$edit_x" "$edit_y" click 1
shot editing "$table_x" "$table_y" "$table_w" 300
same table editing && fail "the register's editor did not open"
xdotool key Escape
shot edited "$table_x" "$table_y" "$table_w" 300
same table edited || fail "Escape left the register's editor open ($(differing table edited) pixels)"

# The Export card takes the focus elsewhere than its empty From field, which stays blank.
xdotool mousemove "$settings_x" "$settings_y" click 1
sleep 2
xdotool mousemove "$export_x" "$export_y" click 1
sleep 1.5
import -window "$main" -crop "$((from_w - 40))x$((from_h - 16))+$((from_x + 8))+$((from_y + 8))" +repage \
  "$work/from.png"
brightest=$(convert "$work/from.png" -colorspace Gray -format '%[fx:maxima]' info:)
awk -v b="$brightest" 'BEGIN { exit !(b < 0.5) }' ||
  fail "the empty From field shows a date as the Export card opens (brightest $brightest)"
not_locked "the keys of this test"

stop_window
echo "lock, Tab round dialogs, a select's list, focus back, safe confirmation, Enter in New Goal"
echo "with a typed date, Escape on the breakdown and the register's editor, the bell, a blank From"
INNER
