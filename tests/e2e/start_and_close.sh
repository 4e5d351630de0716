#!/bin/bash
# Starts the real program under Xvfb with a fresh home, waits for its window,
# sends it the given signal as a session end or a kill would, and checks the
# settings afterwards.
#   start_and_close.sh PROGRAM SIGNAL             "letzte Datei" is saved
#   start_and_close.sh PROGRAM SIGNAL unreadable  the settings path lies below
#       a regular file: the program reports it in a message box, the signal
#       closes box and window, and the file stays as it was
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
signal="$2"
mode="${3:-}"

if [[ "${4:-}" != "--inside-xvfb" ]]; then
    fresh_home
    blocker="$XDG_CONFIG_HOME/Velunor_LE"
    if [[ "$mode" == unreadable ]]; then
        mkdir -p "$XDG_CONFIG_HOME"
        printf '[Optionen]\nSekunden=30\n' > "$blocker"
        cp "$blocker" "$home/before"
    fi
    in_xvfb "$0" "$program" "$signal" "$mode" --inside-xvfb

    if [[ "$mode" == unreadable ]]; then
        cmp -s "$blocker" "$home/before" || { echo "the settings file changed:"; cat "$blocker"; exit 1; }
        echo "e2e: unreadable settings reported, program closed by SIG$signal, file unchanged"
        exit 0
    fi
    [[ "$(last_file)" == "$(dirname "$program")/TIPP_DES_TAGES.TXT" ]] || {
        echo "letzte Datei not saved:"; cat "$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini" 2>/dev/null; exit 1; }
    echo "e2e: window shown, closed by SIG$signal, last file saved"
    exit 0
fi

if [[ "$mode" == unreadable ]]; then
    show_and_signal "$signal" '"Velunor_LE"' "$program"
else
    show_and_signal "$signal" "$dated_caption" "$program"
fi
