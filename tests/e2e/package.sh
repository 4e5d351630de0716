#!/bin/bash
# Builds the Debian package from the build tree, checks the description in its
# control data as apt shows it, and has lintian check the package: no error
# and no warning. Without lintian that last check is skipped, with a message.
set -euo pipefail

build="$1"
fail() { echo "package: $*"; exit 1; }

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
package=("$out"/velunor-le_*.deb)
[[ -f "${package[0]}" ]] || fail "no .deb was made"

# A summary line, then the long text: each line after exactly one space, an
# empty line as " ." (a line starting " ;" once came from a CMake list).
description="$(dpkg-deb -f "${package[0]}" Description)"
mapfile -t lines <<<"$description"
continuation='^ [^[:space:];]'
[[ ${#lines[@]} -ge 3 ]] || fail "no long description: $description"
[[ "${lines[0]}" =~ ^[^[:space:]] ]] || fail "the summary starts with a blank: ${lines[0]}"
for line in "${lines[@]:1}"; do
    [[ "$line" == " ." || "$line" =~ $continuation ]] || fail "badly formed description line: '$line'"
    ((${#line} <= 80)) || fail "description line wider than 80 columns: '$line'"
done
for kind in Nur-Text RTF Spruchsammlung fortune; do
    [[ "$description" == *"$kind"* ]] || fail "the description does not name $kind: $description"
done

if ! command -v lintian >/dev/null; then
    echo "package: lintian is not installed (scripts/dependencies.sh --tests installs it); skipped"
    exit 77
fi
# Root runs CI; lintian says so on every run, which is no finding.
findings="$(lintian --tag-display-limit 0 "${package[0]}" 2>&1 | grep -v 'running with root privileges' || true)"
if [[ -n "$findings" ]]; then
    echo "package: lintian reports"
    echo "$findings"
    exit 1
fi
echo "e2e: the package's description is well formed, and the package passes lintian"
