# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts and stops a private headless sway (a wlroots Wayland
# compositor, with XWayland) for the tests labelled wayland. sway refuses to
# run as root, so under root (CI) it runs as the user nobody, in a runtime
# folder of its own; the tests, as root, still reach its sockets.
# The session has a session bus of its own and sway's bar with a tray on it
# (a StatusNotifierItem host) when dbus-daemon is installed.
# Exports KODALIN_TEST_WAYLAND_DISPLAY (the Wayland socket's full path),
# KODALIN_TEST_SWAYSOCK (its IPC socket) and, when XWayland answers,
# KODALIN_TEST_XWAYLAND_DISPLAY, and with the tray KODALIN_TEST_SESSION_BUS
# (the bus's address); the tests turn these into WAYLAND_DISPLAY, SWAYSOCK,
# DISPLAY and DBUS_SESSION_BUS_ADDRESS for themselves. When sway cannot
# start, it says why, exports nothing and the wayland tests skip.

start_test_wayland() {
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY KODALIN_TEST_SESSION_BUS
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

    # The session bus, for the tray. Its user is sway's; the tests' programs
    # (root under CI) may connect too.
    local i bus=""
    if command -v dbus-daemon >/dev/null 2>&1; then
        bus="unix:path=$KODALIN_SWAY_DIR/bus"
        cat >"$KODALIN_SWAY_DIR/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>$bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
        "${as_user[@]}" dbus-daemon --config-file="$KODALIN_SWAY_DIR/bus.conf" --nofork --nopidfile \
            >"$KODALIN_SWAY_DIR/bus.log" 2>&1 &
        KODALIN_SWAY_BUS_PID=$!
        for i in $(seq 1 50); do
            [ -S "$KODALIN_SWAY_DIR/bus" ] && break
            sleep 0.1
        done
        if [ ! -S "$KODALIN_SWAY_DIR/bus" ]; then
            echo "dbus-daemon did not start; the test sway session has no tray. Its log:" >&2
            tail -n 5 "$KODALIN_SWAY_DIR/bus.log" >&2
            bus=""
        fi
    else
        echo "dbus-daemon is not installed (scripts/install-deps.sh --tests installs it); the test sway session has no tray" >&2
    fi
    {
        echo "output HEADLESS-1 resolution 1280x1024"
        echo "xwayland enable"
        # The tests run as root: let root's X11 clients in.
        if [ "$(id -u)" -eq 0 ]; then
            echo "exec xhost +si:localuser:root"
        fi
        echo "exec echo \"\$DISPLAY\" > $KODALIN_SWAY_DIR/xwayland-display"
        # sway's bar, with its tray (a StatusNotifierItem host on the bus).
        if [ -n "$bus" ]; then
            echo "bar {"
            echo "    position top"
            echo "    tray_output *"
            echo "}"
        fi
    } >"$KODALIN_SWAY_DIR/config"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$KODALIN_SWAY_DIR/config"

    local on_bus=()
    [ -n "$bus" ] && on_bus=(DBUS_SESSION_BUS_ADDRESS="$bus")
    env -i PATH="$PATH" HOME="$KODALIN_SWAY_DIR" XDG_RUNTIME_DIR="$KODALIN_SWAY_DIR" "${on_bus[@]}" \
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
    # The tray, once the bar has put its host on the bus (a program started
    # before would not see it).
    if [ -n "$bus" ]; then
        for i in $(seq 1 50); do
            if DBUS_SESSION_BUS_ADDRESS="$bus" gdbus call --session --dest org.freedesktop.DBus \
                --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.NameHasOwner \
                org.kde.StatusNotifierWatcher 2>/dev/null | grep -q true; then
                export KODALIN_TEST_SESSION_BUS="$bus"
                break
            fi
            sleep 0.1
        done
        [ -n "${KODALIN_TEST_SESSION_BUS:-}" ] || echo "sway's bar put no tray on the session bus; the tray tests will skip" >&2
    fi
    echo "Test Wayland session $wayland (sway $KODALIN_SWAY_PID, XWayland ${KODALIN_TEST_XWAYLAND_DISPLAY:-none}, tray ${KODALIN_TEST_SESSION_BUS:-none})"
}

stop_test_wayland() {
    if [ -n "${KODALIN_SWAY_PID:-}" ]; then
        kill "$KODALIN_SWAY_PID" 2>/dev/null || true
        wait "$KODALIN_SWAY_PID" 2>/dev/null || true
        KODALIN_SWAY_PID=""
    fi
    if [ -n "${KODALIN_SWAY_BUS_PID:-}" ]; then
        kill "$KODALIN_SWAY_BUS_PID" 2>/dev/null || true
        wait "$KODALIN_SWAY_BUS_PID" 2>/dev/null || true
        KODALIN_SWAY_BUS_PID=""
    fi
    if [ -n "${KODALIN_SWAY_DIR:-}" ]; then
        rm -rf "$KODALIN_SWAY_DIR"
        KODALIN_SWAY_DIR=""
    fi
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY KODALIN_TEST_SESSION_BUS
}
