#!/bin/bash
# Installs the Debian packages that building the program and its package
# need, asking apt only when something is missing. With --tests also what
# ./test.sh needs: the test tools, the checkers and the build for Windows.
# Waits while another program holds apt's locks instead of failing.
set -euo pipefail

# Building the program and its Debian package (cpack asks `file` which files
# are programs), and what the program uses when ./run.sh starts it: the
# package's own dependencies, the opener of help and folders, and a font
# for the "Arial" it asks for.
packages=(
    build-essential cmake pkg-config file
    qt6-base-dev libgl-dev
    libqt6svg6 qt6-translations-l10n xdg-utils fonts-liberation2
)

test_packages=(
    clang libclang-rt-14-dev clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    dbus-daemon desktop-file-utils appstream lintian
    xvfb xauth x11-utils xdotool openbox python3
    fonts-dejavu-core
    # Real saying collections and strfile, for the tests and benchmarks that use them.
    fortunes-de fortune-mod
    # The build for Windows: the posix-thread mingw-w64 compilers, GoogleTest's
    # sources to build for it, and Wine (64-bit) to run its tests.
    g++-mingw-w64-x86-64-posix googletest wine wine64
)

case "${1:-}" in
    "") ;;
    --tests) packages+=("${test_packages[@]}") ;;
    *)
        echo "Aufruf: $0 [--tests]" >&2
        exit 2
        ;;
esac

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)

# apt's locks: the package lists, the downloaded archives and dpkg's own.
apt_locks=(/var/lib/apt/lists/lock /var/cache/apt/archives/lock /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock)
patience=600

# Whether a program holds one of apt's locks. apt and dpkg take POSIX locks,
# which /proc/locks lists by the locked file's inode, for any user to see.
apt_busy() {
    local lock inode
    for lock in "${apt_locks[@]}"; do
        inode="$(stat -c %i "$lock" 2>/dev/null)" || continue
        grep -qE "^[0-9]+: .* [0-9a-f]+:[0-9a-f]+:$inode " /proc/locks && return 0
    done
    return 1
}

# Waits until no program holds apt's locks, at most $patience seconds; apt
# itself then tells what is still wrong.
wait_for_apt() {
    local waited=0
    while apt_busy && ((waited < patience)); do
        ((waited == 0)) && echo "Eine andere Paketverwaltung arbeitet gerade; warte, bis sie fertig ist ..."
        sleep 2
        waited=$((waited + 2))
    done
}

echo "Installiere: ${missing[*]}"
# `apt-get update` does not wait for the lock of the package lists; when it
# fails because another apt took it meanwhile, it is tried again.
for attempt in 1 2 3; do
    wait_for_apt
    if errors="$("${sudo[@]}" apt-get update -qq 2>&1)"; then
        [[ -z "$errors" ]] || echo "$errors" >&2
        break
    fi
    if [[ $attempt -eq 3 ]] || ! apt_busy; then
        echo "$errors" >&2
        exit 1
    fi
done
wait_for_apt
# apt-get install waits for dpkg's lock itself. sudo passes no environment on,
# so env sets the front end after it.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout="$patience" "${missing[@]}"
