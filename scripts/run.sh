#!/usr/bin/env bash
# Sets up, builds and runs Torvane. The program makes its own folder the current directory,
# so it runs from a station folder of its own, $TORVANE_HOME (default ~/Torvane): log files
# typed without a folder land there, and neither a rebuild nor a clean ever touches them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build" -DTORVANE_TESTS=OFF
station=${TORVANE_HOME:-$HOME/Torvane}
mkdir -p "$station"
cp -f "$here/build/app/torvane" "$station/torvane"
exec "$station/torvane"
