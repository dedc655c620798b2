#!/usr/bin/env bash
# The real window's native dialogs under Xvfb, driven through the --test-hooks command pipe
# (the window's own page cannot be scripted): a save dialog opens modal to window "main", the
# window keeps answering while it is open, and Escape cancels it (null); a bare file name gets
# the default extension and replacing a file is asked first; a message box dismissed with
# Escape answers "Cancel"; full screen switches.
set -uo pipefail
quor=$(realpath "${1:?usage: dialogs.sh <quor binary>}")
source "$(dirname "$0")/environment.sh"

xvfb-run -a -s "-screen 0 1280x800x24" bash -s "$quor" "$work" "$(cd "$(dirname "$0")" && pwd)" <<'INNER'
quor=$1 work=$2
source "$3/command_pipe.sh"
# A home of its own, and a working folder that is not it.
export HOME=$work/home
mkdir -p "$HOME"
cd "$work"

window_gone() {
  for _ in $(seq 1 150); do
    xdotool search --onlyvisible --name "$1" >/dev/null || return 0
    sleep 0.2
  done
  return 1
}
# A real key press (XTEST) on the focused dialog, as a user's would be.
press_escape() {
  timeout 10 xdotool windowfocus --sync "$1" && xdotool key Escape
}

start_window

send 'plugin:dialog|save {"options":{"title":"Save smoke backup","filters":[{"name":"QUOR Backup","extensions":["quor"]}]}}'
dialog=$(window_named '^Save smoke backup$')
[ -n "$dialog" ] || fail "the save dialog never showed"
owner=$(xprop -id "$dialog" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
[ -n "$owner" ] && [ $((owner)) -eq "$main" ] || fail "the save dialog is not owned by window main"

# The event loop runs while the dialog is open: a call that needs the window is answered.
send 'plugin:window|is_fullscreen {"label":"main"}'
expect 1 'plugin:window|is_fullscreen 200 false'

press_escape "$dialog"
expect 2 'plugin:dialog|save 200 null'

# A bare name gets the first filter's extension; replacing a file is asked first, and the
# question's default keeps the file. The dialog proposes the bare name from its default path,
# since keys typed while the chooser is still loading the folder can be lost.
mkdir -p "$work/data/Backups"
save_in_backups='plugin:dialog|save {"options":{"title":"Save a backup","defaultPath":"'"$work"'/data/Backups/march","filters":[{"name":"QUOR Backup","extensions":["quor"]}]}}'
send "$save_in_backups"
dialog=$(window_named '^Save a backup$')
[ -n "$dialog" ] || fail "the second save dialog never showed"
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool key Return
expect 3 "plugin:dialog|save 200 \"$work/data/Backups/march.quor\""

touch "$work/data/Backups/march.quor"
send "$save_in_backups"
dialog=$(window_named '^Save a backup$')
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool key Return
question=$(window_named '^Replace File$')
[ -n "$question" ] || fail "replacing a file was not asked"
timeout 10 xdotool windowfocus --sync "$question" && xdotool key Return
window_gone '^Replace File$' || fail "declining to replace left the question open"
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool key Return
question=$(window_named '^Replace File$')
[ -n "$question" ] || fail "declining to replace did not keep the save dialog open"
timeout 10 xdotool windowfocus --sync "$question" && xdotool key alt+r
expect 4 "plugin:dialog|save 200 \"$work/data/Backups/march.quor\""

# A dialog without a folder of its own starts in the user's home folder (there is no documents
# folder here), never in the folder the program was started from.
send 'plugin:dialog|save {"options":{"title":"Save by name","defaultPath":"start-check"}}'
dialog=$(window_named '^Save by name$')
[ -n "$dialog" ] || fail "the save dialog by name never showed"
timeout 10 xdotool windowfocus --sync "$dialog" && xdotool key Return
expect 5 "plugin:dialog|save 200 \"$HOME/start-check\""

send 'plugin:dialog|message {"message":"Leave full screen?","title":"Smoke question","kind":"warning","buttons":"YesNo"}'
box=$(window_named '^Smoke question$')
[ -n "$box" ] || fail "the message box never showed"
press_escape "$box"
expect 6 'plugin:dialog|message 200 "Cancel"'

send 'plugin:window|set_fullscreen {"label":"main","value":true}'
expect 7 'plugin:window|set_fullscreen 200 null'
send 'plugin:window|is_fullscreen {"label":"main"}'
expect 8 'plugin:window|is_fullscreen 200 true'
send 'plugin:window|is_fullscreen {"label":"other"}'
expect 9 'plugin:window|is_fullscreen 400 window not found'

# Closing the window with a dialog open cancels the dialog, and the program still ends cleanly.
send 'plugin:dialog|open {"options":{"title":"Open at close"}}'
[ -n "$(window_named '^Open at close$')" ] || fail "the open dialog never showed"
kill -TERM $pid
wait $pid
status=$?
expect 10 'plugin:dialog|open 200 null'

[ "$status" -eq 0 ] || { echo "closing the window: exit $status, expected 0"; cat "$work/stderr"; exit 1; }
echo "dialogs opened modal to the window, answered and cancelled; full screen switched"
INNER
