#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the insertion benchmark: Kodalin against xclip + xdotool on the same
# target window. Uses $DISPLAY if set, otherwise starts a private Xvfb + openbox.
# Usage: bench/insertion/run.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-11}
here=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$here" -B "$build" -DKODALIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target insertionbench targetwindow -j2 >/dev/null

. "$here/bench/display.sh"
trap 'stop_test_display 2>/dev/null || true' EXIT
use_bench_display
QT_QPA_PLATFORM=xcb "$build/bench/insertion/insertionbench" --rounds "$rounds" 2>/dev/null
