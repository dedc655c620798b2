#!/usr/bin/env bash
# The PIN lock in the real window under Xvfb: with a PIN set the window opens locked, the PIN
# typed with real key presses (and no click: the lock screen's field has the focus) unlocks it,
# and a native dialog taking the focus locks it again (GTK's focus-out reaches the page as the
# window's blur). The page cannot be scripted here, so the lock is told by the colour of the
# window's top-left corner (command_pipe.sh).
set -uo pipefail
quor=${1:?usage: pin_lock.sh <quor binary>}
source "$(dirname "$0")/environment.sh"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"

start_window
send 'plugin:pin|set_pin {"pin":"2468"}'
expect 1 'plugin:pin|set_pin 200 null'
stop_window

start_window
wait_corner locked || fail "with a PIN set the window did not open locked (corner $(corner))"

unlock 2468 || fail "typing the PIN did not unlock the window (corner $(corner))"

send 'plugin:dialog|message {"message":"Still there?","title":"Focus check"}'
box=$(timeout 30 xdotool search --sync --onlyvisible --name '^Focus check$' | head -1)
[ -n "$box" ] || fail "the message box never showed"
timeout 10 xdotool windowfocus --sync "$box"
wait_corner locked || fail "the dialog took the focus but the window did not lock (corner $(corner))"
xdotool key Escape
expect 1 'plugin:dialog|message 200 "Cancel"'

stop_window
echo "opened locked, unlocked with the PIN, locked when a dialog took the focus"
INNER
