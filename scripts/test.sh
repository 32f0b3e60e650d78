#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds Kodalin with its tests and runs every
# test with CTest. Tests labelled x11 need a real X server with a window
# manager: they use the display named by KODALIN_TEST_DISPLAY, or a private
# Xvfb + openbox that this script starts and stops (never the desktop you
# work on). Likewise those labelled wayland with a headless sway and a
# headless phoc (scripts/wayland.sh).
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
# Tests labelled wayland use the sway session named by KODALIN_TEST_SWAYSOCK
# and KODALIN_TEST_WAYLAND_DISPLAY and the phoc session named by
# KODALIN_TEST_PHOC_DISPLAY, or private headless ones started here; without
# them they skip.
cleanup_wayland() { :; }
if [ -z "${KODALIN_TEST_SWAYSOCK:-}" ]; then
    # shellcheck source=scripts/wayland.sh
    . "$root/scripts/wayland.sh"
    start_test_wayland
    cleanup_wayland() { stop_test_wayland; }
fi
trap 'cleanup_wayland; cleanup' EXIT

# The tests never touch the session they were started from.
unset WAYLAND_DISPLAY SWAYSOCK
ctest --test-dir "$root/build" --output-on-failure -j"$(nproc)" "$@"
