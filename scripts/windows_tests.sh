#!/bin/bash
# Builds the libraries that know no Qt and their tests for 64-bit Windows
# with mingw-w64 and runs the tests under Wine, each program once. Release:
# it builds about as fast as Debug, and its tests run in half the time.
set -euo pipefail
cd "$(dirname "$0")/.."

launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
    -DVELUNOR_QT=OFF "${launcher[@]}"
cmake --build build/windows -j2
cd build/windows
ctest --output-on-failure -j2 --no-tests=error
