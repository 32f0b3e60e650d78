#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the insertion benchmark: Kodalin (its desktop services, and
# kodalin --insert asking the running program) against xclip + xdotool on the
# same target window. Uses $DISPLAY if set, otherwise starts Xvfb + openbox on :58.
# Usage: bench/insertion/run.sh [build-dir] [rounds]
set -euo pipefail
build=${1:-build}
rounds=${2:-11}
here=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$here" -B "$build" -DKODALIN_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target insertionbench targetwindow kodalin -j2 >/dev/null

started=()
cleanup() { for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    Xvfb :58 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & started+=($!)
    export DISPLAY=:58
    sleep 1
    openbox >/dev/null 2>&1 & started+=($!)
    sleep 1
fi
QT_QPA_PLATFORM=xcb "$build/bench/insertion/insertionbench" --rounds "$rounds" 2>/dev/null
