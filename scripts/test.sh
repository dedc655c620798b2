#!/usr/bin/env bash
# Builds QUOR with warnings as errors and runs every test: the core and host suites, the page
# type check, the browser tests and the window smoke test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh" -DQUOR_WERROR=ON
(cd "$top/ui" && npx tsc --noEmit)
cd "$top/build"
ctest --output-on-failure --timeout 600 -j "$(nproc)"
