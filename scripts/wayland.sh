# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts and stops a private headless sway (a wlroots Wayland
# compositor, with XWayland) for the tests labelled wayland. sway refuses to
# run as root, so under root (CI) it runs as the user nobody, in a runtime
# folder of its own; the tests, as root, still reach its sockets.
# Exports KODALIN_TEST_WAYLAND_DISPLAY (the Wayland socket's full path),
# KODALIN_TEST_SWAYSOCK (its IPC socket) and, when XWayland answers,
# KODALIN_TEST_XWAYLAND_DISPLAY; the tests turn these into WAYLAND_DISPLAY,
# SWAYSOCK and DISPLAY for themselves. When sway cannot start, it says why,
# exports nothing and the wayland tests skip.

start_test_wayland() {
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY
    if ! command -v sway >/dev/null 2>&1; then
        echo "sway is not installed (scripts/install-deps.sh --tests installs it); the wayland tests will skip" >&2
        return 0
    fi
    KODALIN_SWAY_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kodalin-sway.XXXXXX")
    local as_user=()
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$KODALIN_SWAY_DIR"
        as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    fi
    chmod 700 "$KODALIN_SWAY_DIR"
    {
        echo "output HEADLESS-1 resolution 1280x1024"
        echo "xwayland enable"
        # The tests run as root: let root's X11 clients in.
        if [ "$(id -u)" -eq 0 ]; then
            echo "exec xhost +si:localuser:root"
        fi
        echo "exec echo \"\$DISPLAY\" > $KODALIN_SWAY_DIR/xwayland-display"
    } >"$KODALIN_SWAY_DIR/config"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$KODALIN_SWAY_DIR/config"

    env -i PATH="$PATH" HOME="$KODALIN_SWAY_DIR" XDG_RUNTIME_DIR="$KODALIN_SWAY_DIR" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        "${as_user[@]}" sway -c "$KODALIN_SWAY_DIR/config" >"$KODALIN_SWAY_DIR/sway.log" 2>&1 &
    KODALIN_SWAY_PID=$!

    local i wayland="" ipc=""
    for i in $(seq 1 100); do
        wayland=$(find "$KODALIN_SWAY_DIR" -maxdepth 1 -type s -name 'wayland-*' 2>/dev/null | head -n 1)
        ipc=$(find "$KODALIN_SWAY_DIR" -maxdepth 1 -type s -name 'sway-ipc.*.sock' 2>/dev/null | head -n 1)
        if [ -n "$wayland" ] && [ -n "$ipc" ] && SWAYSOCK="$ipc" swaymsg -t get_version >/dev/null 2>&1; then
            break
        fi
        if ! kill -0 "$KODALIN_SWAY_PID" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ -z "$wayland" ] || [ -z "$ipc" ] || ! SWAYSOCK="$ipc" swaymsg -t get_version >/dev/null 2>&1; then
        echo "sway did not start; the wayland tests will skip. Its log:" >&2
        tail -n 5 "$KODALIN_SWAY_DIR/sway.log" >&2
        stop_test_wayland
        return 0
    fi
    export KODALIN_TEST_WAYLAND_DISPLAY="$wayland"
    export KODALIN_TEST_SWAYSOCK="$ipc"

    # XWayland, for the tests with an X11 program under sway.
    local xdisplay=""
    for i in $(seq 1 50); do
        xdisplay=$(cat "$KODALIN_SWAY_DIR/xwayland-display" 2>/dev/null || true)
        if [ -n "$xdisplay" ] && DISPLAY="$xdisplay" xdpyinfo >/dev/null 2>&1; then
            export KODALIN_TEST_XWAYLAND_DISPLAY="$xdisplay"
            break
        fi
        sleep 0.1
    done
    echo "Test Wayland session $wayland (sway $KODALIN_SWAY_PID, XWayland ${KODALIN_TEST_XWAYLAND_DISPLAY:-none})"
}

stop_test_wayland() {
    if [ -n "${KODALIN_SWAY_PID:-}" ]; then
        kill "$KODALIN_SWAY_PID" 2>/dev/null || true
        wait "$KODALIN_SWAY_PID" 2>/dev/null || true
        KODALIN_SWAY_PID=""
    fi
    if [ -n "${KODALIN_SWAY_DIR:-}" ]; then
        rm -rf "$KODALIN_SWAY_DIR"
        KODALIN_SWAY_DIR=""
    fi
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY
}
