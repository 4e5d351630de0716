#!/bin/bash
# The real program's command line: help and version need no display, a
# missing, refused or silent display gets a clear message, and a tip file
# named at start is the one shown, or reported when it is missing.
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
[[ "$out" == "Aufruf: Velunor_LE [--mitteilung] [DATEI | ORDNER]"* ]] || fail "--help printed: $out"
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
# A display that takes the connection and never answers, as a stopped X
# server does: the same message within a few seconds instead of a hang.
listener_port="$(mktemp)"
python3 - "$listener_port" <<'EOF' &
import socket, sys
listener = socket.socket()
for display in range(4711, 4811):
    try:
        listener.bind(("127.0.0.1", 6000 + display))
        break
    except OSError:
        pass
listener.listen(8)
with open(sys.argv[1], "w") as out:
    out.write(str(display))
held = []
while True:
    held.append(listener.accept()[0])
EOF
listener=$!
for _ in $(seq 1 100); do [[ -s "$listener_port" ]] && break; sleep 0.1; done
silent="127.0.0.1:$(cat "$listener_port")"
# The watchdog gives a display this long (kDisplayPatience in app/main.cpp);
# the program must end with its message soon after, not by the timeout.
patience=15
status=0
started=$SECONDS
err="$(timeout $((patience + 30)) "${without_display[@]}" DISPLAY="$silent" "$program" 2>&1 >/dev/null)" ||
    status=$?
kill "$listener"
rm -f "$listener_port"
[[ $status -eq 1 && "$err" == "Velunor_LE: Keine grafische Oberfläche gefunden (DISPLAY=$silent antwortet nicht)"* ]] ||
    fail "with a silent display: status $status after $((SECONDS - started)) s, $err"
(( SECONDS - started <= patience + 10 )) ||
    fail "a silent display was given up only after $((SECONDS - started)) s"

status=0
err="$("${without_display[@]}" "$program" --falsch 2>&1 >/dev/null)" || status=$?
[[ $status -eq 2 && "$err" == *"unbekannte Option"* ]] || fail "unknown option: status $status, $err"

fresh_home
mkdir "$HOME/Texte"
printf '\r\nGenannter Vers\r\n' >"$HOME/Texte/Verse.txt"
in_xvfb "$0" "$program" --inside-xvfb
echo "e2e: help, version, no display, a dead and a silent display, named and missing file"
