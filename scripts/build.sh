#!/usr/bin/env bash
# Configures and builds into build/: everything, or with "--target <name>" first only that
# target and what it needs. The other arguments go to CMake's configure step.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
target=()
if [ "${1:-}" = "--target" ]; then
  target=(--target "$2")
  shift 2
fi
cmake -S "$top" -B "$top/build" -G Ninja "$@" >/dev/null
cmake --build "$top/build" "${target[@]}"
