#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Kodalin needs to build, run and test.
# Idempotent: packages already present are skipped; apt-get update runs only
# when something is missing. Needs root (or sudo) when something is missing.
set -euo pipefail

packages=(
    # build
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6svg6
    libgl-dev
    # translations: lupdate and lrelease, and the CMake functions that run them
    qt6-l10n-tools qt6-tools-dev
    # Qt's own texts (message box buttons, file dialogs) in the user's language
    qt6-translations-l10n
    # desktop services: windows, keystrokes
    libx11-dev libxtst-dev libxdo-dev libxkbcommon-dev
    # database
    libsqlite3-dev libsqlitecpp-dev sqlite3
    # shell open with the desktop's default application
    libglib2.0-dev
    # tests: virtual display, window manager, tray host, reference tools
    xvfb openbox x11-utils xdotool xclip trayer xauth
    # a GTK 3 program with a menu bar to insert into
    mousepad
    unrtf poppler-utils
    # fonts so text renders the same on every machine
    fonts-dejavu-core
    # fuzzing the RTF reader
    clang
)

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
