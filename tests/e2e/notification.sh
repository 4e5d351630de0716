#!/bin/bash
# The real program with --mitteilung on a private session bus, against the
# fake notification server: the greeting needs no display and ends once the
# notification is closed; "Mehr…" opens the window; without a server the
# window greets, and without a display as well a message says why.
#   notification.sh PROGRAM FAKE_SERVER BUS_CONFIG
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
server_program="$2"
fail() { echo "notification: $*"; exit 1; }

# Starts the fake server with the given options; its record goes to $record.
start_server() {
    record="$(mktemp -p "$HOME")"
    "$server_program" "$@" >"$record" &
    server=$!
    for _ in $(seq 1 100); do
        grep -q '^ready$' "$record" && return 0
        sleep 0.1
    done
    fail "the fake server did not start"
}
stop_server() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
}
bodies() { sed -n 's/.*"body":"\([^"]*\)".*/\1/p' "$record"; }

if [[ "${3:-}" == "--inside-xvfb" ]]; then
    start_server --react 1=default
    show_and_close "$program" --mitteilung "$HOME/Verse.txt" || fail "Mehr… showed no window"
    [[ "$(bodies)" == "Genannter Vers" ]] || fail "Mehr…: sent $(bodies)"
    stop_server
    show_and_close "$program" --mitteilung "$HOME/Verse.txt" || fail "without a server no window appeared"
    exit 0
fi

if [[ "${3:-}" != "--inside-bus" ]]; then
    command -v dbus-run-session >/dev/null || { echo "dbus-run-session missing (package dbus-daemon): skipped"; exit 77; }
    exec dbus-run-session --config-file="$3" -- "$0" "$program" "$server_program" --inside-bus
fi

fresh_home
printf '\r\nGenannter Vers\r\n' >"$HOME/Verse.txt"
without_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

# No display at all: the notification still greets, and the program ends when it is closed.
start_server --react 1=close
status=0
timeout 60 "${without_display[@]}" "$program" --mitteilung "$HOME/Verse.txt" || status=$?
[[ $status -eq 0 ]] || fail "ended with status $status"
[[ "$(bodies)" == "Genannter Vers" ]] || fail "sent $(bodies)"
[[ "$(last_file)" == "$HOME/Verse.txt" ]] || fail "letzte Datei not kept: $(last_file)"
stop_server

# A folder as the source: its entry, titled with the file it comes from.
mkdir "$HOME/Ordner"
printf 'Ein Spruch im Ordner\n%%\n' >"$HOME/Ordner/sprueche"
start_server --react 1=close
status=0
timeout 60 "${without_display[@]}" "$program" --mitteilung "$HOME/Ordner" || status=$?
[[ $status -eq 0 ]] || fail "a folder: ended with status $status"
[[ "$(bodies)" == "Ein Spruch im Ordner" ]] || fail "a folder: sent $(bodies)"
grep -q '"summary":"sprueche"' "$record" || fail "a folder: not titled with its file: $(cat "$record")"
stop_server

# Neither a server nor a display: the program says why it cannot greet.
status=0
err="$(timeout 60 "${without_display[@]}" "$program" --mitteilung 2>&1 >/dev/null)" || status=$?
[[ $status -eq 1 && "$err" == *"Keine grafische Oberfläche gefunden"* ]] ||
    fail "without server and display: status $status, $err"

in_xvfb "$0" "$program" "$server_program" --inside-xvfb
echo "e2e: notification without a display, of a folder, Mehr… opens the window, no server shows the window"
