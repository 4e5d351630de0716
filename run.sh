#!/bin/bash
# Installs what building needs and is missing, builds the program optimised
# (and its benchmarks, when Google Benchmark is there: ./test.sh installs it)
# and starts the program with the shipped tip files beside it.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencies.sh
bench=OFF
if pkg-config --exists benchmark; then
    bench=ON
fi
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVELUNOR_TESTS=OFF -DVELUNOR_BENCH=$bench
cmake --build build/release -j2
exec build/release/Velunor_LE "$@"
