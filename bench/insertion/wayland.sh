#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the insertion benchmark in a sway session: Kodalin's sway desktop
# services against the pipeline a sway user would script (wl-copy, swaymsg
# focusing the window by its title, wtype pressing the keys), on the same
# native Wayland target, with Ctrl+V and Alt+E,P, 1 KiB to 1 MiB, every text
# checked byte for byte. Always in a private headless sway (scripts/wayland.sh),
# never the session you work in. Prints the same table as run.sh: median
# (min–max) in ms for each, and the ratio of the medians.
# Usage: bench/insertion/wayland.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-11}
here=$(cd "$(dirname "$0")/../.." && pwd)
for tool in sway swaymsg wl-copy wtype; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "bench/insertion/wayland.sh: $tool is missing (scripts/install-deps.sh --tests installs it)" >&2
        exit 2
    fi
done
cmake -S "$here" -B "$build" -DKODALIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target insertionbench targetwindow -j2 >/dev/null

# shellcheck source=scripts/wayland.sh
. "$here/scripts/wayland.sh"
start_test_wayland >/dev/null
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'stop_test_wayland; rm -rf "$runtime"' EXIT
if [ -z "${KODALIN_TEST_SWAYSOCK:-}" ]; then
    echo "bench/insertion/wayland.sh: no sway session to measure in" >&2
    exit 2
fi
# The benchmark and its targets are Wayland clients of that sway.
env -u DISPLAY WAYLAND_DISPLAY="$KODALIN_TEST_WAYLAND_DISPLAY" SWAYSOCK="$KODALIN_TEST_SWAYSOCK" \
    XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=wayland QT_LOGGING_RULES="kodalin.*.warning=false" \
    "$build/bench/insertion/insertionbench" --sway --rounds "$rounds"
