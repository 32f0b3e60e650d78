# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts and stops a private X server (Xvfb) with the openbox window
# manager for the tests that need a real X display.

start_test_display() {
    local n i
    KODALIN_XVFB_PID=""
    # A free display number, and our own server answering on it: a server
    # that is still ending (or another's that took the number meanwhile)
    # makes Xvfb give up, and the next number is tried.
    for n in $(seq 90 130); do
        if [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; then
            continue
        fi
        export DISPLAY=":$n"
        # -noreset: the server is not reset each time its last client goes,
        # which a client connecting just then (openbox, right after the
        # check below) would find closed.
        Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        KODALIN_XVFB_PID=$!
        for i in $(seq 1 100); do
            kill -0 "$KODALIN_XVFB_PID" 2>/dev/null || break
            if xdpyinfo >/dev/null 2>&1; then
                break 2
            fi
            sleep 0.1
        done
        kill "$KODALIN_XVFB_PID" 2>/dev/null || true
        wait "$KODALIN_XVFB_PID" 2>/dev/null || true
        KODALIN_XVFB_PID=""
    done
    if [ -z "$KODALIN_XVFB_PID" ]; then
        echo "Xvfb did not start on any display from :90 to :130" >&2
        return 1
    fi
    KODALIN_OPENBOX_DIR=$(mktemp -d)
    # openbox as installed, but a click on the bare desktop opens no menu:
    # a test's click that misses its window must not reach openbox's own
    # Restart or Exit.
    sed '/<context name="Root">/,/<\/context>/{/<mousebind/,/<\/mousebind>/d}' /etc/xdg/openbox/rc.xml \
        >"$KODALIN_OPENBOX_DIR/rc.xml"
    # Should openbox end while the display is in use, that is said with the
    # end of its log and it is started again: one test's accident must not
    # fail every test after it.
    # (The callers may run with set -e: the loop must not end with openbox.)
    (
        child=""
        trap 'kill "$child" 2>/dev/null; exit 0' TERM
        while kill -0 "$KODALIN_XVFB_PID" 2>/dev/null; do
            openbox --config-file "$KODALIN_OPENBOX_DIR/rc.xml" >>"$KODALIN_OPENBOX_DIR/openbox.log" 2>&1 &
            child=$!
            status=0
            wait "$child" || status=$?
            kill -0 "$KODALIN_XVFB_PID" 2>/dev/null || break
            echo "$(date +%T) openbox on $DISPLAY ended (exit status $status) and is started again; its log ends:" >&2
            tail -n 5 "$KODALIN_OPENBOX_DIR/openbox.log" >&2
            sleep 0.5
        done
    ) &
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
    if [ -n "${KODALIN_OPENBOX_PID:-}" ]; then
        kill "$KODALIN_OPENBOX_PID" 2>/dev/null || true
        wait "$KODALIN_OPENBOX_PID" 2>/dev/null || true
    fi
    # Waited for: its display number is free again once it has gone.
    if [ -n "${KODALIN_XVFB_PID:-}" ]; then
        kill "$KODALIN_XVFB_PID" 2>/dev/null || true
        wait "$KODALIN_XVFB_PID" 2>/dev/null || true
    fi
    [ -n "${KODALIN_OPENBOX_DIR:-}" ] && rm -rf "$KODALIN_OPENBOX_DIR"
    return 0
}
