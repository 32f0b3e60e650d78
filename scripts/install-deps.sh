#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Kodalin needs.
#   install-deps.sh            to build and run it
#   install-deps.sh --package  and to build its Debian package
#   install-deps.sh --tests    and to run its tests (package checks included)
# Idempotent: packages already present are skipped; apt-get update runs only
# when something is missing. Needs root (or sudo) when something is missing.
set -euo pipefail

build_and_run=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6svg6
    libgl-dev
    # translations: lupdate and lrelease, and the CMake functions that run them
    qt6-l10n-tools qt6-tools-dev
    # Qt's own texts (message box buttons, file dialogs) in the user's language
    qt6-translations-l10n
    # desktop services: windows, keystrokes
    libx11-dev libxtst-dev
    # desktop services in sway sessions: Wayland client, wayland-scanner, XKB layouts
    libwayland-dev libwayland-bin libxkbcommon-dev
    # database
    libsqlite3-dev libsqlitecpp-dev
    # shell open with the desktop's default application
    libglib2.0-dev
    # a font, for machines that have none
    fonts-dejavu-core
)
package=(
    # dpkg-shlibdeps finds the Depends; CPack looks at the files with file
    dpkg-dev file
)
tests=(
    # virtual display, window manager, tray host, X tools
    xvfb xauth openbox x11-utils xdotool xclip trayer
    # a GTK 3 program with a menu bar to insert into
    mousepad
    # tests labelled wayland: headless sway with XWayland (and xhost to let
    # root in), Qt programs native on Wayland, wl-paste to read the clipboard;
    # wl-copy and wtype for the sway benchmark's shell pipeline
    sway xwayland x11-xserver-utils qt6-wayland wl-clipboard wtype
    # its session bus, for the tray on sway's bar; gdbus to ask it
    dbus-daemon libglib2.0-bin
    # a second wlroots compositor without sway's IPC (windows through the
    # foreign-toplevel protocol) that runs headless without a GPU
    phoc
    # reference readers for RTF and printed PDF
    unrtf poppler-utils
    # checks of the package, the man page, the metainfo and the launcher
    lintian appstream desktop-file-utils
    # fuzzing the RTF reader; the sqlite3 shell the database benchmark compares with
    clang sqlite3
    # the benchmarks (bench/run.sh)
    libbenchmark-dev
)

packages=("${build_and_run[@]}")
case "${1:-}" in
    "") ;;
    --package) packages+=("${package[@]}") ;;
    --tests) packages+=("${package[@]}" "${tests[@]}") ;;
    *)
        echo "usage: $0 [--package | --tests]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        sudo="sudo"
    else
        echo "These packages are missing and installing them needs root: ${missing[*]}" >&2
        exit 1
    fi
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
