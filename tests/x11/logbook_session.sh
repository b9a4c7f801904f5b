#!/bin/bash
# One session of the real program on a real X server, driven by real key events: from the main
# menu into the logbook, a new log through the real boxes, a callsign, an appended record with a
# second callsign, "Quitter"; then the log is read back byte for byte.
#   logbook_session.sh PATH_TO_TORVANE
set -euo pipefail

if [[ "${1:-}" != --inside ]]; then
    program=$(readlink -f "$1")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # The program makes its own folder the current directory: the log lands next to this copy.
    cp "$program" "$work/torvane"
    export QT_QPA_PLATFORM=xcb
    timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$(readlink -f "$0")" --inside "$work"
    exit $?
fi

work=$2
cd "$work"

fail() {
    echo "logbook_session: $*" >&2
    exit 1
}

# Polls until a window whose title matches the pattern is mapped; prints its id.
wait_window() {
    local pattern=$1 id
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fail "no window titled like '$pattern'"
}

# No window manager here: give the window the keyboard focus before typing into it.
focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.2
}

./torvane &
program_pid=$!

menu=$(wait_window '^MENU PRINCIPAL +Ver 1\.5 Beta$')
focus "$menu"
xdotool key Return                  # "&ORVALEN" holds the focus

prompt=$(wait_window '^Entrez le nom du fichier$')
focus "$prompt"
xdotool type --delay 30 'qso.log'
xdotool key Return

question=$(wait_window '^Créer le fichier \?$')
focus "$question"
xdotool key Return                  # OK

logbook=$(wait_window '^QSO\.LOG: Enregistrement  1 of  1$')
focus "$logbook"
xdotool type --delay 30 'F6ABC'     # into box 0, which holds the focus
xdotool key alt+f
sleep 0.3
xdotool key e                       # "&Enregister": append

wait_window '^QSO\.LOG: Enregistrement  2 of  2$' >/dev/null
focus "$logbook"
xdotool type --delay 30 'F5XYZ'
xdotool key alt+f
sleep 0.3
xdotool key q                       # "&Quitter": save, compact, end

for _ in $(seq 1 100); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2>/dev/null; then
    kill "$program_pid"
    fail "the program did not end after Quitter"
fi
wait "$program_pid" || fail "the program ended with status $?"

# Each record: 20 blanks (Date, Frequency, Rst), the callsign in its 15 characters, blanks to 537.
record() {
    printf '%20s%-517s' '' "$1"
}
{ record F6ABC; record F5XYZ; } >expected.bin
[[ -f QSO.LOG ]] || fail "no QSO.LOG in the program's folder: $(ls)"
cmp expected.bin QSO.LOG || fail "QSO.LOG differs from the expected bytes"
echo "logbook_session: QSO.LOG holds the two records, byte for byte"
