#!/bin/bash
# The desktop entry as desktop-file-validate judges it: any line that it prints, error, warning
# or hint, fails the test.
#   desktop_entry.sh PATH_TO_DESKTOP_ENTRY
set -euo pipefail
command -v desktop-file-validate >/dev/null || { echo "desktop_entry: desktop-file-validate is missing" >&2; exit 1; }
report=$(desktop-file-validate "$1" 2>&1) || true
if [[ -n "$report" ]]; then
    echo "$report" >&2
    exit 1
fi
echo "desktop_entry: $1 draws no remark"
