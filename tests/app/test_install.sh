#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR and checks what a desktop needs.
set -eu
build="$1"
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$dest/usr/bin/kodalin" ] || fail "no program"
[ -f "$dest/usr/share/applications/kodalin.desktop" ] || fail "no launcher"
grep -q '^Exec=kodalin --data-home$' "$dest/usr/share/applications/kodalin.desktop" || fail "launcher does not start in the data folder"
grep -q '^Icon=kodalin$' "$dest/usr/share/applications/kodalin.desktop" || fail "launcher has no icon"
for size in 16 22 24 32 48 64 128 256; do
    [ -f "$dest/usr/share/icons/hicolor/${size}x${size}/apps/kodalin.png" ] || fail "no ${size}px icon"
done
[ -f "$dest/usr/share/icons/hicolor/scalable/apps/kodalin.svg" ] || fail "no scalable icon"
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$dest/usr/share/applications/kodalin.desktop" || fail "launcher is not valid"
fi
version=$(env -u DISPLAY "$dest/usr/bin/kodalin" --version) || fail "installed program does not start"
case "$version" in "Kodalin "*) ;; *) fail "unexpected version output: $version" ;; esac
echo "installed tree complete"
