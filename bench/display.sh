# shellcheck shell=bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmark scripts: when no X display is set, starts a
# private Xvfb + openbox (scripts/xserver.sh) for the rest of the script and
# stops it on exit.
use_bench_display() {
    [ -z "${DISPLAY:-}" ] || return 0
    # shellcheck source=scripts/xserver.sh
    . "$(dirname "${BASH_SOURCE[0]}")/../scripts/xserver.sh"
    start_test_display >/dev/null
    # openbox announces itself a moment before it takes _NET_ACTIVE_WINDOW,
    # which activating a window needs.
    local _
    for _ in $(seq 1 100); do
        xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW && break
        sleep 0.05
    done
}
