#!/usr/bin/env bash
# Sets up, builds and runs every test (offscreen Qt, and the real program under Xvfb).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build-tests" -DTORVANE_TESTS=ON
cd "$here/build-tests"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
