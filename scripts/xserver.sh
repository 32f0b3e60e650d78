# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts and stops a private X server (Xvfb) with the openbox window
# manager for the tests that need a real X display.

start_test_display() {
    local n
    for n in $(seq 90 130); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            break
        fi
    done
    export DISPLAY=":$n"
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    KODALIN_XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        if xdpyinfo >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    if ! xdpyinfo >/dev/null 2>&1; then
        echo "Xvfb did not start on $DISPLAY" >&2
        return 1
    fi
    openbox >/dev/null 2>&1 &
    KODALIN_OPENBOX_PID=$!
    # openbox is ready once it announces itself as the EWMH window manager.
    for i in $(seq 1 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
            break
        fi
        sleep 0.1
    done
    echo "Test display $DISPLAY (Xvfb $KODALIN_XVFB_PID, openbox $KODALIN_OPENBOX_PID)"
}

stop_test_display() {
    [ -n "${KODALIN_OPENBOX_PID:-}" ] && kill "$KODALIN_OPENBOX_PID" 2>/dev/null || true
    [ -n "${KODALIN_XVFB_PID:-}" ] && kill "$KODALIN_XVFB_PID" 2>/dev/null || true
}
