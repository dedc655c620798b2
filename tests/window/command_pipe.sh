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
