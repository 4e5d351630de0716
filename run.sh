#!/bin/bash
# Installs what is missing, builds the program and its benchmarks optimised,
# and starts the program with the shipped tip files beside it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencies.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELUNOR_TESTS=OFF -DVELUNOR_BENCH=ON
cmake --build build/release -j2
exec build/release/Velunor_LE "$@"
