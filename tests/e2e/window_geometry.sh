#!/bin/bash
# The real program under Xvfb with a window manager that frames its windows
# (openbox): a saved place and size come back as the same outer geometry,
# frame included, at every start. Five restarts: the first two re-save the
# geometry as they find it, the third moves and resizes the window without
# saving, the fourth saves a new place and size, the fifth finds that one.
set -euo pipefail
source "$(dirname "$0")/window.sh"

program="$1"
fail() { echo "window geometry: $*"; exit 1; }

command -v openbox >/dev/null || { echo "openbox missing: test skipped"; exit 77; }

if [[ "${2:-}" != "--inside-xvfb" ]]; then
    fresh_home
    in_xvfb "$0" "$program" --inside-xvfb
    echo "e2e: the saved outer geometry comes back at five starts under openbox"
    exit 0
fi

settings="$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini"
pid="" wm=""
trap '[[ -n "$pid" ]] && kill -KILL "$pid" 2>/dev/null; [[ -n "$wm" ]] && kill "$wm" 2>/dev/null; true' EXIT

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

# "x y width height" of a window as the X server has it.
geometry_of() {
    xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}'
}

# The window manager's frame around a window: its ancestor just below the root.
frame_of() {
    local window="$1" parent
    while parent="$(xwininfo -children -id "$window" | awk '/Parent window id:/ {print $4}')" &&
        [[ "$parent" != "$(xwininfo -children -id "$window" | awk '/Root window id:/ {print $4}')" ]]; do
        window="$parent"
    done
    echo "$window"
}

# The outer geometry, frame included, as the window manager placed it.
outer() {
    geometry_of "$(frame_of "$1")"
}

# Waits until the window is framed and its outer geometry has stayed the same
# for a second, and prints it.
settled_outer() {
    local window="$1" last="" now same=0
    for _ in $(seq 1 60); do
        now="$(outer "$window")"
        if [[ "$now" == "$last" && "$now" != "$(geometry_of "$window")" ]]; then
            same=$((same + 1))
            [[ $same -ge 4 ]] && { echo "$now"; return 0; }
        else
            same=0
        fi
        last="$now"
        sleep 0.25
    done
    echo "$now"
    return 1
}

# The four stored geometry keys, "left top width height".
stored() {
    local key values=()
    for key in FensterPosLinks FensterPosOben FensterPosWeite FensterPosHöhe; do
        values+=("$(sed -n "s/^$key=//p" "$settings" 2>/dev/null)")
    done
    echo "${values[*]}"
}

# The stored keys must be the outer geometry measured in pixels, each in the
# one unit (twips) that the width shows.
check_stored() {
    local -a keys pixels
    read -ra keys <<<"$(stored)"
    read -ra pixels <<<"$1"
    local i
    for i in 0 1 2 3; do
        [[ "${keys[i]}" =~ ^[0-9]+$ ]] || fail "stored $(stored) for $1"
        ((keys[i] * pixels[2] == pixels[i] * keys[2])) || fail "stored $(stored), the window stands at $1"
    done
}

# Clicks "Fensterposition für Neustarts speichern" by keyboard (Alt+B opens
# the edit menu, D the design submenu just below the item, Left closes it
# again, Up reaches the item) until the stored left edge says WANT: "saved"
# or "cleared". A key that took no effect is pressed again, never one that did.
click_saved_position() {
    local want="$1" left
    for _ in $(seq 1 5); do
        xdotool key Escape alt+b
        sleep 0.5
        xdotool key d
        sleep 0.3
        xdotool key Left Up Return
        for _ in $(seq 1 25); do
            left="$(sed -n 's/^FensterPosLinks=//p' "$settings" 2>/dev/null)"
            if [[ "$want" == saved && -n "$left" && "$left" != 0 ]] ||
                [[ "$want" == cleared && "$left" == 0 ]]; then
                return 0
            fi
            sleep 0.2
        done
    done
    fail "the menu item did not leave the position $want"
}

# Starts the program and waits for its window.
start() {
    "$program" >>"$HOME/program.log" 2>&1 &
    pid=$!
    window="$(await_window "$dated_caption")" || fail "no main window"
    sleep 1 # the start sequence runs on the first tick after the window is shown
    xdotool windowactivate --sync "$window"
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || fail "the program ended with status $?"
    pid=""
}

# As a user would: the window manager moves the window and gives it a new size.
move_and_resize() {
    xdotool windowmove --sync "$1" "$2" "$3" windowsize --sync "$1" "$4" "$5"
    sleep 0.5
}

# First start: a place and size of the user's, saved.
start
settled_outer "$window" >/dev/null || fail "the first window did not settle"
move_and_resize "$window" 130 90 600 420
saved="$(settled_outer "$window")" || fail "the moved window did not settle: $saved"
click_saved_position saved
check_stored "$saved"
saved_keys="$(stored)"
stop

for cycle in 1 2 3 4 5; do
    start
    now="$(settled_outer "$window")" || fail "start $cycle: the window did not settle: $now"
    [[ "$now" == "$saved" ]] || fail "start $cycle: outer geometry $now, saved was $saved"
    case $cycle in
    1 | 2) # saved again as the window stands: the same numbers
        click_saved_position cleared
        click_saved_position saved
        [[ "$(stored)" == "$saved_keys" ]] || fail "start $cycle: saved $(stored), first saved $saved_keys"
        ;;
    3) # moved and resized, not saved: the next start is at the saved place
        move_and_resize "$window" 200 150 520 380
        ;;
    4) # a new place and size, saved
        click_saved_position cleared
        move_and_resize "$window" 60 40 680 470
        saved="$(settled_outer "$window")" || fail "the moved window did not settle: $saved"
        [[ "$saved" != "$now" ]] || fail "the window manager did not move the window"
        click_saved_position saved
        check_stored "$saved"
        saved_keys="$(stored)"
        ;;
    esac
    echo "start $cycle: $now"
    stop
done
