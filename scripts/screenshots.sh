#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots from the real program under a private Xvfb
# with openbox: the Button Bar in both layouts and the main window.
#   scripts/screenshots.sh            (after scripts/build.sh or test.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out="$root/docs/screenshots"
for tool in "$build/src/kodalin" "$build/tools/grabscreen/grabscreen"; do
    [ -x "$tool" ] || { echo "missing $tool: run scripts/test.sh first" >&2; exit 1; }
done

. "$root/scripts/xserver.sh"
work=$(mktemp -d)
kodalin_pid=""
cleanup() {
    [ -n "$kodalin_pid" ] && kill "$kodalin_pid" 2>/dev/null || true
    stop_test_display
    rm -rf "$work"
}
trap cleanup EXIT
start_test_display
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$work/data" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# Some pages worth looking at.
page() { printf '%s' "$2" > "$work/data/Tab$1.txt"; }
page 1 '{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fmodern DejaVu Sans Mono;}{\f1\fswiss DejaVu Sans;}}\pard\f1\fs20 {\b Header comment}\par\f0 \par // Author:\par // Date:\par // Purpose:\par}'
for n in 2 3 4 5 6; do page "$n" '{\rtf1\ansi\deff0{\fonttbl{\f0 DejaVu Sans;}}\f0\fs20 \par}'; done

run_kodalin() {
    "$build/src/kodalin" --data-dir "$work/data" &
    kodalin_pid=$!
    # It asks which database to load (Enter: the default one); ready once it
    # answers on its socket, after the splash.
    for _ in $(seq 1 200); do
        [ -S "$XDG_RUNTIME_DIR/kodalin.socket" ] && break
        box=$(xdotool search --onlyvisible --name '^Database Maintaince$' 2>/dev/null | head -n 1 || true)
        if [ -n "$box" ]; then
            xdotool windowactivate --sync "$box" key Return || true
        fi
        sleep 0.1
    done
    sleep 0.5
}
stop_kodalin() {
    kill "$kodalin_pid" 2>/dev/null || true
    wait "$kodalin_pid" 2>/dev/null || true
    kodalin_pid=""
    rm -f "$XDG_RUNTIME_DIR/kodalin.socket" "$XDG_RUNTIME_DIR/kodalin.lock"
}
bar_window() { xdotool search --onlyvisible --pid "$kodalin_pid" | head -n 1; }

run_kodalin
bar=$(bar_window)
xdotool windowmove "$bar" 40 40
sleep 0.3
"$build/tools/grabscreen/grabscreen" "$out/buttonbar-horizontal.png" "$bar"

# The main window, opened from the bar's menu entry "Kodalin".
eval "$(xdotool getwindowgeometry --shell "$bar")"
xdotool mousemove --window "$bar" 95 10 click 1
sleep 1
main=$(xdotool search --onlyvisible --name '^Kodalin  $' | head -n 1)
xdotool windowmove "$main" 0 0
sleep 0.5
"$build/tools/grabscreen/grabscreen" "$out/main-window.png" "$main"
stop_kodalin

# The vertical layout, as saved in the settings.
sed -i 's/^ISHorizontal=.*/ISHorizontal=False/; s/^ISVertical=.*/ISVertical=True/' "$XDG_CONFIG_HOME/Kodalin/Kodalin.ini"
run_kodalin
bar=$(bar_window)
xdotool windowmove "$bar" 40 40
sleep 0.3
"$build/tools/grabscreen/grabscreen" "$out/buttonbar-vertical.png" "$bar"
stop_kodalin
echo "Screenshots in $out"
