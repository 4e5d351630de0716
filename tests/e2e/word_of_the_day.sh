#!/bin/bash
# The real program under Xvfb: "Ein Wort pro Tag" ticked by keyboard, the
# program quit and started again greets with the same entry both times; each
# greeting is kept by Ctrl+D ("Merken") to be compared.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
fail() { echo "word of the day: $*"; exit 1; }

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    fresh_home
    # A copy of its own in a writable folder makes that folder the tip folder,
    # where the favourites go, instead of the build folder.
    mkdir "$HOME/bin" "$HOME/Texte"
    cp "$program" "$HOME/bin/Velunor_LE"
    for i in $(seq 1 300); do printf 'Vers Nummer %d\r\n' "$i"; done >"$HOME/Texte/Verse.txt"
    in_xvfb "$0" "$HOME/bin/Velunor_LE" --inside-xvfb
    echo "e2e: the word of the day stays after a restart"
    exit 0
fi

favourites="$(dirname "$program")/Favoriten.txt"
settings="$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini"

# Starts the program on the verses, runs the keys given and closes it as a logout would.
run_with_keys() {
    "$program" "$HOME/Texte/Verse.txt" &
    local pid=$!
    local window
    window="$(await_window "$dated_caption")" || { kill -KILL "$pid"; fail "no main window"; }
    sleep 1 # the start sequence runs on the first tick after the window is shown
    xdotool windowfocus --sync "$window"
    "$@"
    kill -TERM "$pid"
    wait "$pid" || fail "the program ended with status $?"
}

# On a busy machine the start sequence or the menu may come late: a key that
# did nothing is pressed again, never one that took effect.
tick_word_of_the_day() {
    for _ in $(seq 1 10); do
        xdotool key Escape
        xdotool key alt+b
        sleep 1
        xdotool key t
        for _ in $(seq 1 25); do
            grep -q '^Ein Wort pro Tag=1' "$settings" 2>/dev/null && return 0
            sleep 0.2
        done
    done
    fail "Alt+B, T stored no \"Ein Wort pro Tag\""
}

keep_greeting() {
    rm -f "$favourites"
    for _ in $(seq 1 10); do
        xdotool key ctrl+d
        for _ in $(seq 1 25); do
            [[ -s "$favourites" ]] && return 0
            sleep 0.2
        done
    done
    fail "Ctrl+D kept nothing"
}

run_with_keys tick_word_of_the_day
run_with_keys keep_greeting
first="$(cat "$favourites")"
run_with_keys keep_greeting
second="$(cat "$favourites")"
[[ "$first" == Vers\ Nummer\ *$'\n%' ]] || fail "kept: $first"
[[ "$first" == "$second" ]] || fail "greeted with \"$first\", then with \"$second\""
