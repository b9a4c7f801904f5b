#!/bin/bash
# The splash under a real window manager (openbox on Xvfb): the actions that the window manager
# offers for it hold no move and no resize.
#   splash_in_place.sh PATH_TO_TORVANE
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    program=$(readlink -f "$1")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    export QT_QPA_PLATFORM=xcb XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$(readlink -f "$0")" --inside "$program"
    exit $?
fi

program=$2

fail() {
    echo "splash_in_place: $*" >&2
    exit 1
}

openbox >/dev/null 2>&1 &
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

# The splash stands for one second: prints what openbox allows for it, once openbox manages it.
allowed_actions() {
    local id actions
    for _ in $(seq 1 100); do
        id=$(xdotool search --onlyvisible --name '^VEK POUR WINDOWS95$' 2>/dev/null | head -n 1 || true)
        if [[ -n "$id" ]]; then
            actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
            if [[ "$actions" == *_NET_WM_ACTION_* ]]; then
                echo "$actions"
                return 0
            fi
        fi
        sleep 0.01
    done
    return 1
}

# A machine under load may start the program so late that its second is over before openbox has
# told what it allows: the run is then tried again, a few times at the most.
for attempt in 1 2 3; do
    "$program" >/dev/null 2>&1 &
    pid=$!
    actions=$(allowed_actions || true)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    [[ -n "$actions" ]] && break
done
[[ -n "$actions" ]] || fail "never saw the splash managed by openbox"

echo "splash_in_place: $actions"
for action in MOVE RESIZE; do
    [[ "$actions" != *"_NET_WM_ACTION_$action"* ]] || fail "openbox lets the user $action the splash"
done
echo "splash_in_place: neither move nor resize is offered"
