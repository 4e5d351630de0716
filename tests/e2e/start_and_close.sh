#!/bin/bash
# Starts the real program under Xvfb with a fresh home, waits for its window,
# sends it the given signal as a session end or a kill would, and checks the
# settings afterwards.
#   start_and_close.sh PROGRAM SIGNAL            "letzte Datei" is saved
#   start_and_close.sh PROGRAM SIGNAL unreadable  the settings path lies below
#       a regular file: the program reports it in a message box, the signal
#       closes box and window, and the file stays as it was
set -euo pipefail

program="$1"
signal="$2"
mode="${3:-}"

if [[ "${4:-}" != "--inside-xvfb" ]]; then
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
    unset QT_QPA_PLATFORM
    blocker="$XDG_CONFIG_HOME/Velunor_LE"
    if [[ "$mode" == unreadable ]]; then
        printf '[Optionen]\nSekunden=30\n' > "$blocker"
        cp "$blocker" "$home/before"
    fi
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$signal" "$mode" --inside-xvfb

    if [[ "$mode" == unreadable ]]; then
        cmp -s "$blocker" "$home/before" || { echo "the settings file changed:"; cat "$blocker"; exit 1; }
        echo "e2e: unreadable settings reported, program closed by SIG$signal, file unchanged"
        exit 0
    fi
    settings="$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini"
    grep -qxF "letzte Datei=$(dirname "$program")/TIPP_DES_TAGES.TXT" "$settings" || {
        echo "letzte Datei not saved:"; cat "$settings" 2>/dev/null; exit 1; }
    echo "e2e: window shown, closed by SIG$signal, last file saved"
    exit 0
fi

# The main window carries the dated caption; a message box only the product name.
if [[ "$mode" == unreadable ]]; then
    window='"Velunor_LE"'
else
    window='Velunor_LE         Heute ist [^ ]* [0-9][0-9]\.[0-9][0-9]\.[0-9]\{4\} n\.Chr\.'
fi

"$program" &
pid=$!
found=""
for _ in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null | grep -q "$window"; then
        found=yes
        break
    fi
    sleep 0.2
done
sleep 1 # the start sequence runs on the first tick after the window has painted
kill -"$signal" "$pid"
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    echo "SIG$signal did not end the program"
    exit 1
fi
status=0
wait "$pid" || status=$?
[[ -n "$found" ]] || { echo "no window matching $window appeared"; exit 1; }
[[ "$status" == 0 ]] || { echo "the program ended with status $status"; exit 1; }
