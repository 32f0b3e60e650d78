#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks what a desktop needs:
# the launcher with its actions and the AppStream metainfo, both valid, the
# icons, the manual page and a program that starts.
set -eu
build="$1"
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --tests installs it"
done
[ -x "$dest/usr/bin/kodalin" ] || fail "no program"
launcher="$dest/usr/share/applications/kodalin.desktop"
[ -f "$launcher" ] || fail "no launcher"
grep -q '^Exec=kodalin$' "$launcher" || fail "launcher does not start the program on its data folder"
grep -q '^Icon=kodalin$' "$launcher" || fail "launcher has no icon"
grep -q '^Categories=Utility;TextTools;$' "$launcher" || fail "launcher has not one main category"
for n in 1 2 3 4 5 6; do
    sed -n "/^\[Desktop Action insert-page-$n\]$/,/^\[/p" "$launcher" >"$dest/action"
    grep -q "^Name=Insert page $n$" "$dest/action" && grep -q "^Exec=kodalin --insert $n$" "$dest/action" \
        || fail "launcher has no action inserting page $n"
done
sed -n "/^\[Desktop Action pick\]$/,/^\[/p" "$launcher" >"$dest/action"
grep -q "^Name=Pick and insert$" "$dest/action" && grep -q "^Exec=kodalin --pick$" "$dest/action" \
    || fail "launcher has no action opening the picker"
desktop-file-validate "$launcher" || fail "launcher is not valid"
metainfo="$dest/usr/share/metainfo/io.github.kodalin.Kodalin.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo"
appstreamcli validate --no-net "$metainfo" || fail "metainfo is not valid"
grep -q '<launchable type="desktop-id">kodalin.desktop</launchable>' "$metainfo" || fail "metainfo names another launcher"
grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no screenshot"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$dest/usr/share/icons/hicolor/${size}x${size}/apps/kodalin.png" ] || fail "no ${size}px icon"
done
[ -f "$dest/usr/share/icons/hicolor/scalable/apps/kodalin.svg" ] || fail "no scalable icon"
[ -f "$dest/usr/share/man/man1/kodalin.1.gz" ] || fail "no manual page"
version=$(env -u DISPLAY "$dest/usr/bin/kodalin" --version) || fail "installed program does not start"
case "$version" in "Kodalin "*) ;; *) fail "unexpected version output: $version" ;; esac
grep -q "<release version=\"${version#Kodalin }\"" "$metainfo" || fail "metainfo has no release notes for ${version#Kodalin }"
echo "installed tree complete"
