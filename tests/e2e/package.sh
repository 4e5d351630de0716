#!/bin/bash
# Builds the Debian package from the build tree and has lintian check it: no
# error and no warning. Without lintian the test is skipped, with a message.
set -euo pipefail

build="$1"
if ! command -v lintian >/dev/null; then
    echo "package: lintian is not installed (scripts/dependencies.sh installs it); skipped"
    exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
package=("$out"/velunor-le_*.deb)
[[ -f "${package[0]}" ]] || { echo "package: no .deb was made"; exit 1; }
# Root runs CI; lintian says so on every run, which is no finding.
findings="$(lintian --tag-display-limit 0 "${package[0]}" 2>&1 | grep -v 'running with root privileges' || true)"
if [[ -n "$findings" ]]; then
    echo "package: lintian reports"
    echo "$findings"
    exit 1
fi
echo "e2e: the package passes lintian"
