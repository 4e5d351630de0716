#!/bin/bash
# The real program under Xvfb: a start loads nothing of the print system;
# Ctrl+P loads the print module and opens the print dialog.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
fail() { echo "print on demand: $*"; exit 1; }

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    fresh_home
    in_xvfb "$0" "$program" --inside-xvfb
    echo "e2e: no print library at start, the print dialog at Ctrl+P"
    exit 0
fi

"$program" &
pid=$!
trap 'kill -KILL "$pid" 2>/dev/null || true' EXIT
window="$(await_window "$dated_caption")" || fail "no main window"
sleep 1 # the start sequence runs on the first tick after the window is shown
! grep -q libQt6PrintSupport "/proc/$pid/maps" || fail "the print library was loaded at start"

xdotool windowfocus --sync "$window"
xdotool key ctrl+p
await_window '^Drucken' >/dev/null || fail "no print dialog after Ctrl+P"
grep -q libQt6PrintSupport "/proc/$pid/maps" || fail "a print dialog without the print library?"
kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
