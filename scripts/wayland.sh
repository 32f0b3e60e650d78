# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced: starts and stops the private headless Wayland compositors for the
# tests labelled wayland: sway (a wlroots compositor with XWayland and its own
# IPC) and phoc (another wlroots compositor, without sway's IPC, whose windows
# are reached through the foreign-toplevel protocol). sway refuses to run as
# root, so under root (CI) both run as the user nobody, each in a runtime
# folder of its own; the tests, as root, still reach their sockets.
# Exports KODALIN_TEST_WAYLAND_DISPLAY (sway's Wayland socket, full path),
# KODALIN_TEST_SWAYSOCK (its IPC socket), when XWayland answers
# KODALIN_TEST_XWAYLAND_DISPLAY, and KODALIN_TEST_PHOC_DISPLAY (phoc's Wayland
# socket); the tests turn these into WAYLAND_DISPLAY, SWAYSOCK and DISPLAY for
# themselves. sway's session has a session bus of its own and sway's bar with
# a tray on it (a StatusNotifierItem host) when dbus-daemon is installed:
# KODALIN_TEST_SESSION_BUS (the bus's address), DBUS_SESSION_BUS_ADDRESS for
# the tests. A compositor that cannot start says why and exports nothing; its
# tests skip.

start_test_wayland() {
    start_test_sway
    start_test_phoc
}

stop_test_wayland() {
    stop_test_phoc
    stop_test_sway
}

# The user and the runtime folder a compositor runs with: nobody under root.
kodalin_compositor_dir() {
    local dir
    dir=$(mktemp -d "${TMPDIR:-/tmp}/kodalin-$1.XXXXXX")
    if [ "$(id -u)" -eq 0 ]; then
        chown nobody:nogroup "$dir"
    fi
    chmod 700 "$dir"
    echo "$dir"
}

# Ends a compositor started here and removes its folder; takes the names of
# the variables that hold its process id and its folder, and empties them.
kodalin_stop_compositor() {
    local pid=${!1:-} dir=${!2:-}
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    if [ -n "$dir" ]; then
        rm -rf "$dir"
    fi
    printf -v "$1" '%s' ""
    printf -v "$2" '%s' ""
}

# Runs a command in place of the shell, as the user nobody under root (sway
# refuses root), else as it is; started in the background, $! is the command.
kodalin_exec_as_user() {
    if [ "$(id -u)" -eq 0 ]; then
        exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
    fi
    exec "$@"
}

start_test_sway() {
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY KODALIN_TEST_SESSION_BUS
    if ! command -v sway >/dev/null 2>&1; then
        echo "sway is not installed (scripts/install-deps.sh --tests installs it); the wayland tests will skip" >&2
        return 0
    fi
    KODALIN_SWAY_DIR=$(kodalin_compositor_dir sway)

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
        kodalin_exec_as_user dbus-daemon --config-file="$KODALIN_SWAY_DIR/bus.conf" --nofork --nopidfile \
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
    kodalin_exec_as_user env -i PATH="$PATH" HOME="$KODALIN_SWAY_DIR" XDG_RUNTIME_DIR="$KODALIN_SWAY_DIR" "${on_bus[@]}" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$KODALIN_SWAY_DIR/config" >"$KODALIN_SWAY_DIR/sway.log" 2>&1 &
    KODALIN_SWAY_PID=$!

    local wayland="" ipc=""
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
        stop_test_sway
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

stop_test_sway() {
    if [ -n "${KODALIN_SWAY_BUS_PID:-}" ]; then
        kill "$KODALIN_SWAY_BUS_PID" 2>/dev/null || true
        wait "$KODALIN_SWAY_BUS_PID" 2>/dev/null || true
        KODALIN_SWAY_BUS_PID=""
    fi
    kodalin_stop_compositor KODALIN_SWAY_PID KODALIN_SWAY_DIR
    unset KODALIN_TEST_WAYLAND_DISPLAY KODALIN_TEST_SWAYSOCK KODALIN_TEST_XWAYLAND_DISPLAY KODALIN_TEST_SESSION_BUS
}

# phoc: a wlroots compositor that offers the foreign-toplevel, data-control
# and virtual-keyboard protocols but no IPC of sway's. (Wayfire, the obvious
# candidate, needs a DRM render node even headless.)
start_test_phoc() {
    unset KODALIN_TEST_PHOC_DISPLAY
    if ! command -v phoc >/dev/null 2>&1; then
        echo "phoc is not installed (scripts/install-deps.sh --tests installs it); its wayland tests will skip" >&2
        return 0
    fi
    KODALIN_PHOC_DIR=$(kodalin_compositor_dir phoc)
    # XWayland stays on (started only when an X11 program comes): phoc
    # creates its seat, the keyboard and clipboard, along with it.
    printf '[output:HEADLESS-1]\nmode = 1280x1024\n' >"$KODALIN_PHOC_DIR/phoc.ini"
    [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$KODALIN_PHOC_DIR/phoc.ini"

    # Its settings (GSettings) in memory: the user nobody has no dconf.
    kodalin_exec_as_user env -i PATH="$PATH" HOME="$KODALIN_PHOC_DIR" XDG_RUNTIME_DIR="$KODALIN_PHOC_DIR" \
        GSETTINGS_BACKEND=memory WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        phoc -C "$KODALIN_PHOC_DIR/phoc.ini" >"$KODALIN_PHOC_DIR/phoc.log" 2>&1 &
    KODALIN_PHOC_PID=$!

    local i wayland=""
    for i in $(seq 1 100); do
        if grep -q "Running compositor on wayland display" "$KODALIN_PHOC_DIR/phoc.log" 2>/dev/null; then
            wayland=$(find "$KODALIN_PHOC_DIR" -maxdepth 1 -type s -name 'wayland-*' 2>/dev/null | head -n 1)
            [ -n "$wayland" ] && break
        fi
        if ! kill -0 "$KODALIN_PHOC_PID" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    if [ -z "$wayland" ] || ! kill -0 "$KODALIN_PHOC_PID" 2>/dev/null; then
        echo "phoc did not start; its wayland tests will skip. Its log:" >&2
        tail -n 5 "$KODALIN_PHOC_DIR/phoc.log" >&2
        stop_test_phoc
        return 0
    fi
    export KODALIN_TEST_PHOC_DISPLAY="$wayland"
    echo "Test Wayland session $wayland (phoc $KODALIN_PHOC_PID)"
}

stop_test_phoc() {
    kodalin_stop_compositor KODALIN_PHOC_PID KODALIN_PHOC_DIR
    unset KODALIN_TEST_PHOC_DISPLAY
}
