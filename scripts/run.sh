#!/usr/bin/env bash
# Builds the program (only what it starts: the tests are built by scripts/test.sh) and starts
# it: a window when a display is there, otherwise the loopback mode (open the printed address
# in a browser). Arguments go to the program. The build is quiet unless it fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh" --program
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$top/scripts/build.sh" --target quor >"$log" 2>&1; then
  cat "$log"
  echo "Building QUOR failed; the build's output is above." >&2
  exit 1
fi
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  set -- --serve
fi
# In the loopback mode the program's own first line says where it listens.
[[ " $* " == *" --serve "* ]] || echo "Starting QUOR"
rm -f "$log"
trap - EXIT
exec "$top/build/src/host/quor" "$@"
