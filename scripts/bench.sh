#!/usr/bin/env bash
# Sets up, builds and runs the benchmarks of the log's heavy commands (not part of the tests).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" libbenchmark-dev
"$here/scripts/build.sh" "$here/build-bench" -DTORVANE_TESTS=OFF -DTORVANE_BENCH=ON -DCMAKE_BUILD_TYPE=Release
QT_QPA_PLATFORM=offscreen "$here/build-bench/bench/torvane-bench" "$@"
