#!/bin/bash
# Installs into a temporary root as a package would, checks what lands where
# and that the desktop entry and the AppStream data are valid, then starts the
# installed program twice with a fresh home: the first start gives
# ~/.local/share/Velunor_LE the tip files, and only them, and shows a tip from
# there, the second keeps the
# tip file the user changed there, and prints through the installed module.
set -euo pipefail
source "$(dirname "$0")/window.sh"

fail() { echo "installed program: $*"; exit 1; }

if [[ "${1:-}" == "--inside-xvfb" ]]; then
    program="$2"
    folder="$HOME/.local/share/Velunor_LE"
    show_and_close "$program"
    [[ "$(last_file)" == "$folder/TIPP_DES_TAGES.TXT" ]] || fail "first tip not from $folder: $(last_file)"
    for name in TIPP_DES_TAGES.TXT TIPP_DES_TAGES.RTF; do
        [[ -f "$folder/$name" ]] || fail "$name not copied into $folder"
    done
    # The pages and the icon are read where the package installed them.
    for name in Hilfe.htm "kleiner katechismus.htm" Velunor_LE.svg; do
        [[ ! -e "$folder/$name" ]] || fail "$name copied into $folder"
    done

    printf '\r\nMein eigener Vers\r\n' >"$folder/TIPP_DES_TAGES.TXT"
    show_and_close "$program"
    [[ "$(cat "$folder/TIPP_DES_TAGES.TXT")" == $'\r\nMein eigener Vers\r' ]] || fail "the user's tip file was replaced"
    [[ "$(last_file)" == "$folder/TIPP_DES_TAGES.TXT" ]] || fail "second tip not from $folder: $(last_file)"
    # The installed program finds its print module.
    "$(dirname "$0")/print_on_demand.sh" "$program" --inside-xvfb
    exit 0
fi

build="$1"
fresh_home
root="$HOME/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
id=org.velunor_le.Velunor_LE
for file in bin/Velunor_LE share/Velunor_LE/TIPP_DES_TAGES.TXT share/Velunor_LE/TIPP_DES_TAGES.RTF \
    share/Velunor_LE/Hilfe.htm "share/Velunor_LE/kleiner katechismus.htm" share/Velunor_LE/Velunor_LE.svg \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man1/Velunor_LE.1.gz \
    share/doc/velunor-le/copyright share/doc/velunor-le/changelog.gz; do
    [[ -f "$usr/$file" ]] || fail "$file not installed"
done
[[ -n "$(find "$usr/lib" -path '*/Velunor_LE/plugins/libvelunor_print.so')" ]] || fail "print module not installed"
desktop-file-validate "$usr/share/applications/$id.desktop" || fail "desktop entry not valid"
appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" || fail "AppStream data not valid"
grep -qxF "Exec=Velunor_LE %f" "$usr/share/applications/$id.desktop" || fail "Exec line"

in_xvfb "$0" --inside-xvfb "$usr/bin/Velunor_LE"
[[ -z "$(ls "$usr/bin" | grep -v '^Velunor_LE$')" ]] || fail "the program wrote into its own folder"
echo "e2e: installed, valid, gave the user's folder the tip files and kept the user's file"
