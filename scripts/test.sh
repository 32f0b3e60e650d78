#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds Kodalin with its tests and runs every
# test with CTest. Tests labelled x11 need a real X server with a window
# manager: they use the display named by KODALIN_TEST_DISPLAY, or a private
# Xvfb + openbox that this script starts and stops (never the desktop you
# work on).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --tests
"$root/scripts/build.sh" -DKODALIN_BUILD_TESTS=ON

cleanup() { :; }
if [ -n "${KODALIN_TEST_DISPLAY:-}" ]; then
    export DISPLAY="$KODALIN_TEST_DISPLAY"
else
    # shellcheck source=scripts/xserver.sh
    . "$root/scripts/xserver.sh"
    start_test_display
    cleanup() { stop_test_display; }
fi
trap cleanup EXIT

unset WAYLAND_DISPLAY
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
