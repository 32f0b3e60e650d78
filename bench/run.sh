#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One command measures it all: builds the program, the tools and the
# benchmarks, then runs every comparison side by side in one run (start-up
# against a bare Qt program, warm and cold; the database against the sqlite3
# shell; insertion against xclip + xdotool, in the program and through
# `kodalin --insert`, and where sway is installed against wl-copy + swaymsg +
# wtype in a private headless sway, every inserted text checked byte for
# byte; RTF against unrtf) and prints one table of medians, min–max and ratios. Uses $DISPLAY
# if set, otherwise a private Xvfb + openbox. A few minutes; --quick runs
# each measurement fewer times. The cold start-up drops the system's page
# cache, which needs root; elsewhere its row says it could not be measured.
#   bench/run.sh [--quick] [--build DIR]     (DIR defaults to build-bench)
# The table is also written to DIR/bench-table.md.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
quick=()
while [ $# -gt 0 ]; do
    case "$1" in
        --quick) quick=(--quick) ;;
        --build) build=$2; shift ;;
        *) echo "usage: bench/run.sh [--quick] [--build DIR]" >&2; exit 2 ;;
    esac
    shift
done

echo "building in $build ..." >&2
cmake -S "$root" -B "$build" -DKODALIN_BUILD_BENCH=ON -DKODALIN_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    >/dev/null
targets=$(cmake --build "$build" --target help)
if ! grep -q bench_database <<<"$targets"; then
    echo "Google Benchmark is missing (libbenchmark-dev; scripts/install-deps.sh installs it)" >&2
    exit 1
fi
cmake --build "$build" -j2 --target kodalin targetwindow rtfconv bareqt bench_database bench_quickfind bench_rtf insertionbench \
    >/dev/null

. "$root/bench/display.sh"
trap 'stop_test_display 2>/dev/null || true' EXIT
use_bench_display
unset WAYLAND_DISPLAY
python3 "$root/bench/run.py" --build "$build" --out "$build/bench-table.md" "${quick[@]}"
