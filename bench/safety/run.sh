#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Proof of data safety and of whole insertions, against the built program:
# SIGKILL at random moments while typing and saving, then 1000 insertions of
# distinct texts into the test target. Uses $DISPLAY if set, otherwise starts
# a private Xvfb + openbox. Takes about half an hour with the defaults.
# Usage: bench/safety/run.sh [build-dir] [proof.py options, e.g. --kills 100 --inserts 1000]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
shift || true
cmake -S "$root" -B "$build" -DKODALIN_BUILD_TESTS=ON >/dev/null
cmake --build "$build" --target kodalin rtfconv targetwindow -j"$(nproc)" >/dev/null

if [ -z "${DISPLAY:-}" ]; then
    # shellcheck source=scripts/xserver.sh
    . "$root/scripts/xserver.sh"
    start_test_display >/dev/null
    trap stop_test_display EXIT
fi
unset WAYLAND_DISPLAY
python3 "$root/bench/safety/proof.py" --build "$build" "$@"
