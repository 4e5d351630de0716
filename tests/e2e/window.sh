# Helpers for the end-to-end scripts, sourced inside Xvfb.

# The main window carries the dated caption; a message box only the product name.
# Written so that it reads the same as a basic (grep) and an extended (xdotool) expression.
dated_caption='Velunor_LE         Heute ist [^ ]* [0-9][0-9]\.[0-9][0-9]\.[0-9][0-9][0-9][0-9] n\.Chr\.'

# Waits for a window whose name matches the extended regular expression $1.
await_window() {
    for _ in $(seq 1 150); do
        xdotool search --name "$1" 2>/dev/null | head -1 && return 0
        sleep 0.2
    done
    return 1
}

# Starts the program with the given arguments, waits for the window with the
# dated caption, closes it as a logout would and returns the program's status.
show_and_close() {
    show_and_signal TERM "$dated_caption" "$@"
}

# Starts the program, waits for a window whose name matches PATTERN, sends
# SIGNAL and returns the program's status; a program that outlives the signal
# is killed and fails.
show_and_signal() {
    local signal="$1" pattern="$2"
    shift 2
    "$@" &
    local pid=$! found=""
    for _ in $(seq 1 150); do
        if xwininfo -root -tree 2>/dev/null | grep -q "$pattern"; then
            found=yes
            break
        fi
        sleep 0.2
    done
    sleep 1 # the start sequence runs on the first tick after the window is shown
    kill -"$signal" "$pid" 2>/dev/null || echo "the program ended before it was closed"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        echo "SIG$signal did not end the program"
        return 1
    fi
    local status=0
    wait "$pid" || status=$?
    [[ -n "$found" ]] || { echo "no window matching $pattern appeared"; return 1; }
    return "$status"
}

# The file the program showed last, as it saved it on closing.
last_file() {
    sed -n 's/^letzte Datei=//p' "$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini" 2>/dev/null
}

# A fresh home for the program, its settings and its user folders.
fresh_home() {
    home="$(mktemp -d)"
    trap 'rm -rf "$home"' EXIT
    export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
    unset XDG_DATA_HOME QT_QPA_PLATFORM
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
}

# Runs a command on a display of its own. The server picks a free display
# number itself, so that several tests (and xvfb-run elsewhere) may start
# servers at the same time.
in_xvfb() {
    local number_file
    number_file="$(mktemp)"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    local server=$!
    for _ in $(seq 1 100); do
        [[ -s "$number_file" ]] && break
        sleep 0.1
    done
    local number status=0
    number="$(cat "$number_file")"
    rm -f "$number_file"
    [[ -n "$number" ]] || { echo "Xvfb did not start"; kill "$server" 2>/dev/null; return 1; }
    DISPLAY=":$number" "$@" || status=$?
    kill "$server"
    wait "$server" 2>/dev/null || true
    return "$status"
}
