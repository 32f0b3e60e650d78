#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kodalin and starts it. It keeps its page files and its database in
# the folder it is started in: ~/Kodalin (override with KODALIN_DATA_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" -DKODALIN_BUILD_TESTS=OFF

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<MSG
Kodalin is built ($root/build/src/kodalin), but there is no display to show it on:
it is a desktop program and needs an X11 (or Wayland with XWayland) session.
To try it without one, under a virtual display:
    xvfb-run -a -s "-screen 0 1280x1024x24" $root/scripts/run.sh
MSG
    exit 1
fi

data="${KODALIN_DATA_DIR:-$HOME/Kodalin}"
mkdir -p "$data"
cd "$data"
exec "$root/build/src/kodalin" "$@"
