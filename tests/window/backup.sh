#!/usr/bin/env bash
# The backup and the reset in the real window under Xvfb, driven through the --test-hooks
# command pipe: the backup's GTK save dialog adds ".quor" to a name typed without it and the
# file written is a backup; the reset puts its question first, and Escape (No) keeps the data;
# full screen switches on and off, as the settings page's Display card asks it to.
set -uo pipefail
quor=${1:?usage: backup.sh <quor binary>}
source "$(dirname "$0")/environment.sh"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"

start_window
mkdir -p "$work/Backups"

send 'plugin:backup|export_full_backup {}'
dialog=$(window_named '^Save File$')
[ -n "$dialog" ] || fail "the backup's save dialog never showed"
# The chooser takes a whole path in its name field; give it a moment to settle first, since
# keys typed while it still loads the folder can be lost.
sleep 1
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool type --delay 20 "$work/Backups/march"
# The field completes a typed path as it goes; a Return pressed at once may only take the
# completion.
sleep 1
xdotool key Return
expect 1 'plugin:backup|export_full_backup 200 true'
[ -f "$work/Backups/march.quor" ] || fail "the backup was not saved as march.quor"
[ "$(head -n 2 "$work/Backups/march.quor")" = $'{\n  "version": 1,' ] ||
  fail "march.quor is not a backup: $(head -c 80 "$work/Backups/march.quor")"

send 'plugin:backup|reset_all_data {}'
question=$(window_named '^Reset App$')
[ -n "$question" ] || fail "the reset did not ask first"
timeout 10 xdotool windowfocus --sync "$question" && xdotool key Escape
expect 2 'plugin:backup|reset_all_data 200 false'
send 'plugin:data|get_setting {"key":"currency"}'
expect 3 'plugin:data|get_setting 200 "ZAR"'

send 'plugin:window|set_fullscreen {"label":"main","value":true}'
expect 4 'plugin:window|set_fullscreen 200 null'
send 'plugin:window|is_fullscreen {"label":"main"}'
expect 5 'plugin:window|is_fullscreen 200 true'
send 'plugin:window|set_fullscreen {"label":"main","value":false}'
expect 6 'plugin:window|set_fullscreen 200 null'
send 'plugin:window|is_fullscreen {"label":"main"}'
expect 7 'plugin:window|is_fullscreen 200 false'

kill -TERM $pid
wait $pid
status=$?
[ "$status" -eq 0 ] || { echo "closing the window: exit $status, expected 0"; cat "$work/stderr"; exit 1; }
echo "the backup was saved as march.quor through the GTK dialog; the reset asked first"
INNER
