#!/usr/bin/env bash
# The real window under Xvfb: it starts, paints the first page without a GLib complaint, and
# closes with status 0; without a display the program exits with 101 before it has created anything; --test-hooks
# outside the test mode is refused with 2.
set -uo pipefail
quor=${1:?usage: smoke.sh <quor binary>}
source "$(dirname "$0")/environment.sh"

DISPLAY= WAYLAND_DISPLAY= "$quor" --test-hooks </dev/null 2>/dev/null
status=$?
[ "$status" -eq 101 ] || { echo "without a display: exit $status, expected 101"; exit 1; }
[ ! -e "$XDG_DATA_HOME/com.quor.desktop" ] || { echo "without a display the data folder was made"; exit 1; }

QUOR_TEST_HOOKS= DISPLAY= WAYLAND_DISPLAY= "$quor" --test-hooks </dev/null 2>/dev/null
status=$?
[ "$status" -eq 2 ] || { echo "--test-hooks without QUOR_TEST_HOOKS=1: exit $status, expected 2"; exit 1; }

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" <<'INNER'
quor=$1 work=$2
"$quor" --test-hooks </dev/null 2>"$work/stderr" &
pid=$!
painted=""
for _ in $(seq 1 100); do
  sleep 0.2
  import -window root "$work/screen.png" 2>/dev/null || continue
  # The first page is dark with the cyan wordmark: more than a handful of colours means it
  # has been painted.
  colours=$(identify -format %k "$work/screen.png" 2>/dev/null || echo 0)
  if [ "${colours:-0}" -gt 8 ]; then painted=yes; break; fi
done
[ -f "$work/data/com.quor.desktop/ploverbook.db" ] || { echo "no database file"; kill $pid; exit 1; }
[ -n "$painted" ] || { echo "the window never showed the page"; cat "$work/stderr"; kill $pid; exit 1; }
kill -TERM $pid
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "closing the window: exit $status, expected 0"; cat "$work/stderr"; exit 1; }
# A GLib warning or critical means a handle was misused (an unref of what is no object, say).
if grep -E "(CRITICAL|WARNING) \*\*" "$work/stderr"; then echo "GLib complained"; exit 1; fi
echo "window painted and closed cleanly"
INNER
