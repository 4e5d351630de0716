#!/bin/bash
# Starts the real program under Xvfb with a fresh home, waits for the window
# with the dated caption, closes it as a logout would, and checks that the
# last file was remembered.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    fresh_home
    in_xvfb "$0" "$program" --inside-xvfb

    [[ "$(last_file)" == "$(dirname "$program")/TIPP_DES_TAGES.TXT" ]] || {
        echo "letzte Datei not saved:"; cat "$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini" 2>/dev/null; exit 1; }
    echo "e2e: window shown, closed, last file saved"
    exit 0
fi

show_and_close "$program"
