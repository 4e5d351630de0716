#!/bin/bash
# Starts the real program under Xvfb with a fresh home, waits for the window
# with the dated caption, closes it as a logout would, and checks that the
# last file was remembered.
set -euo pipefail

program="$1"

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" --inside-xvfb

    settings="$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini"
    grep -qxF "letzte Datei=$(dirname "$program")/TIPP_DES_TAGES.TXT" "$settings" || {
        echo "letzte Datei not saved:"; cat "$settings" 2>/dev/null; exit 1; }
    echo "e2e: window shown, closed, last file saved"
    exit 0
fi

"$program" &
pid=$!
found=""
for _ in $(seq 1 150); do
    if xwininfo -root -tree 2>/dev/null |
        grep -q 'Velunor_LE         Heute ist [^ ]* [0-9][0-9]\.[0-9][0-9]\.[0-9]\{4\} n\.Chr\.'; then
        found=yes
        break
    fi
    sleep 0.2
done
sleep 1 # the start sequence runs on the first tick after the window has painted
kill -TERM "$pid"
wait "$pid"
[[ -n "$found" ]] || { echo "no window with the dated caption appeared"; exit 1; }
