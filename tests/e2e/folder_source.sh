#!/bin/bash
# The real program under Xvfb on a folder of three kinds of tip file: a
# plain-text file, an RTF file as LibreOffice writes it (tests/data/sources,
# made by "soffice --headless --convert-to rtf" from a three-paragraph text
# with one bold word) and a saying collection without an index. Each entry
# shown is kept by Ctrl+D ("Merken"): text entries go to Favoriten.txt, RTF
# entries to Favoriten.rtf, which tells from outside what the window showed.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
fail() { echo "folder source: $*"; exit 1; }

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    fresh_home
    # A copy of its own in a writable folder makes that folder the tip folder,
    # where the favourites go, instead of the build folder.
    mkdir -p "$HOME/bin" "$HOME/Ordner"
    cp "$program" "$HOME/bin/Velunor_LE"
    printf 'Erste Zeile im Klartext\r\nZweite Zeile im Klartext\r\nDritte Zeile im Klartext\r\n' \
        >"$HOME/Ordner/Klartext.txt"
    cp "$(dirname "$0")/../data/sources/Merksaetze.rtf" "$HOME/Ordner/"
    printf 'Ein Spruch aus der Sammlung\n%%\nNoch ein Spruch,\nüber zwei Zeilen\n%%\nDer letzte Spruch\n%%\n' \
        >"$HOME/Ordner/sammlung"
    in_xvfb "$0" "$HOME/bin/Velunor_LE" --inside-xvfb
    echo "e2e: a folder greets, steps across its files and finds and keeps an entry of each kind"
    exit 0
fi

text_favourites="$(dirname "$program")/Favoriten.txt"
rtf_favourites="$(dirname "$program")/Favoriten.rtf"
entries_kept() { cat "$text_favourites" "$rtf_favourites" 2>/dev/null | wc -c || true; }

"$program" "$HOME/Ordner" &
pid=$!
window="$(await_window "$dated_caption")" || { kill -KILL "$pid"; fail "no main window"; }
sleep 1 # the start sequence runs on the first tick after the window is shown
xdotool windowfocus --sync "$window"

# Ctrl+D until one of the favourites files grew: on a busy machine the read
# of the folder or the key may come late.
keep_shown() {
    local before
    before="$(entries_kept)"
    for _ in $(seq 1 10); do
        xdotool key ctrl+d
        for _ in $(seq 1 25); do
            [[ "$(entries_kept)" != "$before" ]] && return 0
            sleep 0.2
        done
    done
    fail "Ctrl+D kept nothing ($1)"
}

# The greeting shows an entry of the folder.
keep_shown "greeting"
[[ -s "$text_favourites" || -s "$rtf_favourites" ]] || fail "nothing kept from the greeting"

# Nine entries in all: eight steps with Bild ab show every other one once,
# file by file, and each is kept (the greeting's entry is kept already).
for step in $(seq 1 8); do
    xdotool key Next
    keep_shown "step $step"
done

has_text() { grep -qF "$2" "$1" || fail "$1 lacks \"$2\": $(cat "$1")"; }
for line in Erste Zweite Dritte; do has_text "$text_favourites" "$line Zeile im Klartext"; done
has_text "$text_favourites" "Ein Spruch aus der Sammlung"
has_text "$text_favourites" $'Noch ein Spruch,\nüber zwei Zeilen'
has_text "$text_favourites" "Der letzte Spruch"
has_text "$rtf_favourites" 'Morgenstund hat '
has_text "$rtf_favourites" 'Rom wurde nicht an einem Tag erbaut.'
grep -q '\\b' "$rtf_favourites" || fail "the bold word lost its formatting: $(cat "$rtf_favourites")"

# The search finds an entry of each kind; the hit is kept once more, so here
# it is seen in a fresh favourites file. Each row: what is typed, where the
# hit goes, what it holds there.
while IFS='|' read -r typed kept expected; do
    rm -f "$text_favourites" "$rtf_favourites"
    xdotool key Escape
    xdotool key ctrl+f
    sleep 0.5
    xdotool type --delay 50 "$typed"
    xdotool key Return
    sleep 0.5
    keep_shown "search for $typed"
    has_text "$kept" "$expected"
done <<ROWS
Zweite Zeile|$text_favourites|Zweite Zeile im Klartext
Möwe|$rtf_favourites|sagt die M\'f6we.
zwei Zeilen|$text_favourites|über zwei Zeilen
ROWS

kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
[[ "$(last_file)" == "$HOME/Ordner" ]] || fail "the folder was not remembered: $(last_file)"
