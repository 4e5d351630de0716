#!/bin/bash
# The real program's command line: help and version need no display, a
# missing display gets a clear message, and a tip file named at start is the
# one shown, or reported when it is missing.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
fail() { echo "command line: $*"; exit 1; }

if [[ "${2:-}" == "--inside-xvfb" ]]; then
    cd "$HOME"
    show_and_close "$program" Texte/Verse.txt
    [[ "$(last_file)" == "$HOME/Texte/Verse.txt" ]] || fail "named file not shown: $(last_file)"
    show_and_close "$program" "$HOME/fehlt.txt" || fail "a missing file ended with status $?"
    [[ "$(last_file)" == "$HOME/fehlt.txt" ]] || fail "missing file replaced by $(last_file)"
    exit 0
fi

without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
out="$("${without_display[@]}" "$program" --help)" || fail "--help ended with status $?"
[[ "$out" == "Aufruf: Velunor_LE [--mitteilung] [DATEI]"* ]] || fail "--help printed: $out"
out="$("${without_display[@]}" "$program" --version)" || fail "--version ended with status $?"
[[ "$out" =~ ^Velunor_LE\ [0-9]+\.[0-9]+ ]] || fail "--version printed: $out"

status=0
err="$("${without_display[@]}" "$program" 2>&1 >/dev/null)" || status=$?
[[ $status -eq 1 && "$err" == "Velunor_LE: Keine grafische Oberfläche gefunden"* ]] ||
    fail "without a display: status $status, $err"
# A display that nobody serves: the program says so instead of Qt aborting.
dead=4711
while [[ -e /tmp/.X11-unix/X$dead ]]; do dead=$((dead + 1)); done
status=0
err="$("${without_display[@]}" DISPLAY=":$dead" "$program" 2>&1 >/dev/null)" || status=$?
[[ $status -eq 1 && "$err" == "Velunor_LE: Keine grafische Oberfläche gefunden (DISPLAY=:$dead antwortet nicht)"* ]] ||
    fail "with a dead display: status $status, $err"
status=0
err="$("${without_display[@]}" "$program" --falsch 2>&1 >/dev/null)" || status=$?
[[ $status -eq 2 && "$err" == *"unbekannte Option"* ]] || fail "unknown option: status $status, $err"

fresh_home
mkdir "$HOME/Texte"
printf '\r\nGenannter Vers\r\n' >"$HOME/Texte/Verse.txt"
in_xvfb "$0" "$program" --inside-xvfb
echo "e2e: help, version, no display, a dead display, named and missing file"
