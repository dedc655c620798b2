# Sourced inside the Xvfb shell of a window test, with $quor and $work set: the program started
# with its --test-hooks command pipe, and the helpers that send it calls and check its numbered
# answers.
pid=

fail() {
  echo "$1"
  echo "--- answers:"; cat "$work/out"; echo "--- stderr:"; cat "$work/stderr"
  [ -n "$pid" ] && kill -TERM $pid
  exit 1
}
send() { echo "$1" >&3; }
# Waits until the program has printed `count` answers and checks the last one.
expect() {
  local count=$1 wanted=$2
  for _ in $(seq 1 150); do
    [ "$(wc -l <"$work/out")" -ge "$count" ] && break
    sleep 0.2
  done
  local got
  got=$(sed -n "${count}p" "$work/out")
  [ "$got" = "$wanted" ] || fail "answer $count: got '$got', expected '$wanted'"
}
window_named() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Starts the program on a fresh pipe and waits for window main ($main).
start_window() {
  rm -f "$work/in"
  mkfifo "$work/in"
  "$quor" --test-hooks <"$work/in" >"$work/out" 2>"$work/stderr" &
  pid=$!
  exec 3>"$work/in"
  main=$(window_named '^QUOR$')
  [ -n "$main" ] || fail "window main never showed"
}
stop_window() {
  kill -TERM $pid
  wait $pid
  local status=$?
  exec 3>&-
  [ "$status" -eq 0 ] || fail "closing the window: exit $status, expected 0"
  pid=
}

# The lock is told by the colour of the window's top-left corner: the lock screen's opaque
# #0a0c10 (10,12,16) covers the pages' background glow there.
corner() { import -window "$main" -crop 1x1+4+4 +repage txt:- 2>/dev/null | grep -o 'srgb([0-9,]*)'; }
# Waits until the corner is (or, with "unlocked", is no longer) the lock screen's colour.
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
# Types the PIN into the lock screen, without a click. Under a heavily loaded machine the lock
# screen can be painted before its field takes keys, so the PIN is typed again (after clearing
# the field) when a first try did not unlock.
unlock() {
  for _ in 1 2 3; do
    timeout 10 xdotool windowfocus --sync "$main" && xdotool key --delay 20 BackSpace BackSpace \
      BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace && xdotool type --delay 50 "$1" &&
      xdotool key Return
    wait_corner unlocked && return 0
  done
  return 1
}
