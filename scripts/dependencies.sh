#!/bin/bash
# Installs the Debian packages that building, running and testing need,
# asking apt only when something is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev libqt6svg6 libgl-dev qt6-gtk-platformtheme dbus-daemon
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    qt6-translations-l10n desktop-file-utils appstream lintian
    xvfb xauth x11-utils xdotool xdg-utils openbox python3
    fonts-dejavu-core fonts-liberation2
    fortunes-de fortune-mod
    # The build for Windows: the posix-thread mingw-w64 compilers, GoogleTest's
    # sources to build for it, and Wine (64-bit) to run its tests.
    g++-mingw-w64-x86-64-posix googletest wine wine64
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
