#!/bin/bash
# Installs what is missing, checks the code's layout and layers, builds with
# AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks too, so that
# they keep building) and runs every test through CTest: the logic, the Qt window, the real
# program under Xvfb, and each fuzz target for a minute. Then the same logic,
# built for Windows, under Wine.
set -euo pipefail
cd "$(dirname "$0")"

scripts/dependencies.sh --tests

# One layout for all the code: a drift fails before anything is built.
find src tests bench fuzz testing \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
# Each layer includes only the layers below it, and only app/ reaches platform/.
scripts/check_layers.sh

# clang builds the libFuzzer targets too; without it the fuzz runs are left out.
compiler=()
if command -v clang++ >/dev/null; then
    compiler=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++)
fi
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DVELUNOR_SANITIZE=ON -DVELUNOR_FUZZ=ON -DVELUNOR_BENCH=ON "${compiler[@]}"
cmake --build build/test -j2
(cd build/test && ctest --output-on-failure -j2)

scripts/windows_tests.sh
