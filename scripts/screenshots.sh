#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of every window of the program, in each of its states, on a
# private Xvfb with openbox: the Button Bar in both layouts, each tab of the
# main window, the DataBase page with Find open and with the pick lists, the
# set-up box of the other programs, the maintenance dialog, help, About and
# the splash. Each window is drawn on its own (not cut from the screen), so
# no other window lies over it. The README shows the main ones.
#   scripts/screenshots.sh [BUILD-FOLDER]   (after scripts/build.sh or test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$root/build}"
out="$root/docs/screenshots"
tool="$build/tests/gui/main/test_windowlayout"
[ -x "$tool" ] || { echo "missing $tool: build with -DKODALIN_BUILD_TESTS=ON (scripts/test.sh) first" >&2; exit 1; }

. "$root/scripts/xserver.sh"
work=$(mktemp -d)
cleanup() {
    stop_test_display
    rm -rf "$work"
}
trap cleanup EXIT
start_test_display
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
export LANG=C.UTF-8 LC_ALL= LANGUAGE=
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# The window layout test walks every window and state; asked to, it saves
# a picture of each as it checks it.
KODALIN_LAYOUT_PICTURES="$work/pictures" "$tool" >"$work/log" 2>&1 || {
    cat "$work/log" >&2
    echo "some window is not laid out right (see above); pictures not taken" >&2
    exit 1
}
mkdir -p "$out"
rm -f "$out"/*.png
cp "$work/pictures"/*.png "$out/"
ls "$out"
echo "Screenshots in $out"
