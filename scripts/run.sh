#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kodalin and starts it. It keeps its page files and its database in
# its data folder, ~/Kodalin (another with KODALIN_DATA_DIR). Without a
# display the program says what it needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" -DKODALIN_BUILD_TESTS=OFF
if [ -n "${KODALIN_DATA_DIR:-}" ]; then
    set -- --data-dir "$KODALIN_DATA_DIR" "$@"
fi
exec "$root/build/src/kodalin" "$@"
