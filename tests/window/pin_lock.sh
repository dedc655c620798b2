#!/usr/bin/env bash
# The PIN lock in the real window under Xvfb: with a PIN set the window opens locked, the PIN
# typed with real key presses unlocks it, and a native dialog taking the focus locks it again
# (GTK's focus-out reaches the page as the window's blur). The page cannot be scripted here,
# so the lock is told by the colour of the window's top-left corner: the lock screen's opaque
# #0a0c10 (10,12,16) covers the pages' background glow there.
set -uo pipefail
quor=${1:?usage: pin_lock.sh <quor binary>}
source "$(dirname "$0")/environment.sh"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"

stop_window() {
  kill -TERM $pid
  wait $pid
  local status=$?
  exec 3>&-
  [ "$status" -eq 0 ] || fail "closing the window: exit $status, expected 0"
  pid=
}
corner() { import -window "$main" -crop 1x1+4+4 +repage txt:- 2>/dev/null | grep -o 'srgb([0-9,]*)'; }
# Waits until the corner is (or, with "not", is no longer) the lock screen's colour.
wait_corner() {
  for _ in $(seq 1 100); do
    local now
    now=$(corner)
    if [ "$1" = locked ] && [ "$now" = "srgb(10,12,16)" ]; then return 0; fi
    if [ "$1" = unlocked ] && [ -n "$now" ] && [ "$now" != "srgb(10,12,16)" ]; then return 0; fi
    sleep 0.2
  done
  return 1
}

start_window
send 'plugin:pin|set_pin {"pin":"2468"}'
expect 1 'plugin:pin|set_pin 200 null'
stop_window

start_window
wait_corner locked || fail "with a PIN set the window did not open locked (corner $(corner))"

# Under a heavily loaded machine the lock screen can be painted before its field takes keys, so
# the PIN is typed again (after clearing the field) when a first try did not unlock.
unlock() {
  for _ in 1 2 3; do
    timeout 10 xdotool windowfocus --sync "$main" && xdotool key --delay 20 BackSpace BackSpace \
      BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace && xdotool type --delay 50 2468 && xdotool key Return
    wait_corner unlocked && return 0
  done
  return 1
}
unlock || fail "typing the PIN did not unlock the window (corner $(corner))"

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
