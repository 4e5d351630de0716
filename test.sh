#!/bin/bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencies.sh
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVELUNOR_SANITIZE=ON -DVELUNOR_FUZZ=ON
cmake --build build/test -j2
cd build/test
ctest --output-on-failure -j2
