#!/usr/bin/env bash
# Builds the program (only what it starts: the tests are built by scripts/test.sh) and starts
# it: a window when a display is there, otherwise the loopback mode (open the printed address
# in a browser). Arguments go to the program.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" --target quor
if [ $# -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  set -- --serve
fi
exec "$top/build/src/host/quor" "$@"
