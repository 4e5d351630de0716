#!/bin/bash
# Keeps the includes pointing down the layers: prints
# each include of a layer that a file must not know, and fails if there is one.
# Only app/, the composition root, and the tests, benchmarks and fuzz targets
# may reach platform/.
set -euo pipefail
cd "$(dirname "$0")/.."

failed=0

# The C++ sources below the given folders.
sources() {
    find "$@" \( -name '*.cpp' -o -name '*.h' \) -print
}

# Prints the broken rule and the lines that break it.
report() {
    echo "$1:"
    sed 's/^/    /' <<<"$2"
    failed=1
}

# refuse <rule> <include pattern> <files...>: every include line matching the
# pattern (a Perl regex for what follows "#include ") breaks the rule.
refuse() {
    local rule=$1 pattern=$2
    shift 2
    [[ $# -gt 0 ]] || return 0
    local hits
    if hits=$(grep -HnP "^\s*#\s*include\s*$pattern" "$@"); then
        report "$rule" "$hits"
    fi
}

mapfile -t above_platform < <(sources src | grep -vE '^src/(platform|app)/')
refuse "only app/ and the tests reach the system's side of the services: use the injected services" \
    '"platform/' "${above_platform[@]}"

mapfile -t services < <(sources src/services)
refuse "services/ holds interfaces only and includes only services/" '("(?!services/)|<Q)' "${services[@]}"

mapfile -t formats < <(sources src/reading src/encoding src/plaintext src/sayings src/ini src/rtf src/search \
    $(test -d src/paths && echo src/paths))
refuse "the file formats know nothing of the window, its subsystems or the system" \
    '"(core|files|desktop|settings|window|print|ui|app|platform)/' "${formats[@]}"

mapfile -t core < <(sources src/core)
refuse "core/ reaches the subsystems above it only through its hook interface" \
    '"(files|desktop|settings|window|print|ui|app)/' "${core[@]}"

for subsystem in files desktop settings; do
    mapfile -t subsystem_files < <(sources "src/$subsystem")
    others=$(echo files desktop settings | tr ' ' '\n' | grep -vx "$subsystem" | paste -sd'|')
    refuse "$subsystem/ builds on core/ alone; window/ joins the subsystems" \
        "\"($others|window|print|ui|app)/" "${subsystem_files[@]}"
done

mapfile -t window < <(sources src/window)
refuse "window/ knows no Qt layer" '"(print|ui|app)/' "${window[@]}"

mapfile -t qt_free < <(sources src | grep -vE '^src/(ui|print|app)/')
refuse "the program's logic knows no Qt: only ui/, print/ and app/ include it" '<Q[A-Za-z]' "${qt_free[@]}"

# The system's side is linked where it is chosen, in the composition root.
mapfile -t builds < <(find src -name CMakeLists.txt | grep -vE '^src/(platform|app)/')
if hits=$(grep -HnP '\bvelunor_platform\b' "${builds[@]}"); then
    report "only app/ and the tests, benchmarks and fuzz targets link velunor_platform" "$hits"
fi

if [[ $failed -ne 0 ]]; then
    echo "Layer check failed: an include or a link reaches a layer it must not know." >&2
    exit 1
fi
