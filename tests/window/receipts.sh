#!/usr/bin/env bash
# Receipt pictures in the real window under Xvfb, driven through the --test-hooks command pipe:
# the GTK open dialog with several pictures chosen at once under its "Images" filter (a text
# file beside them is not offered), and a scan of a chosen picture, which the file scope now
# allows, read by the engine in the window's process.
set -uo pipefail
quor=${1:?usage: receipts.sh <quor binary>}
pictures=$(cd "$(dirname "$0")/../fixtures/import/receipt_images" && pwd)
source "$(dirname "$0")/environment.sh"

mkdir -p "$work/Receipts"
cp "$pictures/checkers_clean.png" "$pictures/spar_clean.png" "$pictures/checkers_photo.jpg" \
  "$pictures/checkers.txt" "$work/Receipts/"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"

start_window

send 'plugin:dialog|open {"options":{"title":"Pick receipts","multiple":true,"defaultPath":"'"$work"'/Receipts","filters":[{"name":"Images","extensions":["jpg","jpeg","png","webp","bmp"]}]}}'
dialog=$(window_named '^Pick receipts$')
[ -n "$dialog" ] || fail "the open dialog never showed"
# Keys typed while the chooser still loads the folder can be lost.
sleep 1.5
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool key ctrl+a
sleep 0.5
xdotool key Return
for _ in $(seq 1 150); do [ -s "$work/out" ] && break; sleep 0.2; done
picked=$(sed -n 1p "$work/out")
for name in checkers_clean.png spar_clean.png checkers_photo.jpg; do
  grep -q "\"$work/Receipts/$name\"" <<<"$picked" || fail "$name was not picked: $picked"
done
! grep -q checkers.txt <<<"$picked" || fail "the Images filter offered a text file: $picked"

send 'plugin:import|scan_receipt {"path":"'"$work"'/Receipts/checkers_photo.jpg"}'
for _ in $(seq 1 150); do [ "$(wc -l <"$work/out")" -ge 2 ] && break; sleep 0.2; done
scanned=$(sed -n 2p "$work/out")
grep -q '^plugin:import|scan_receipt 200 {"storeName":"CHECKERS","date":"2026-03-12"' <<<"$scanned" ||
  fail "the photograph did not scan: $scanned"
grep -q '"total":208.43' <<<"$scanned" || fail "the photograph's total was not read: $scanned"

kill -TERM $pid
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "closing the window: exit $status, expected 0"; cat "$work/stderr"; exit 1; }
echo "three pictures picked in the GTK dialog; the photograph scanned in the window's process"
INNER
