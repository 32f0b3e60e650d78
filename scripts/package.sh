#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package in ./build-package with Debian's compiler and
# linker flags (dpkg-buildflags, all hardening) and prints its path:
#   ./scripts/package.sh && sudo apt install ./build-package/kodalin_*.deb
# Extra arguments go to CMake's configure step.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-package"
"$root/scripts/install-deps.sh" --package
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
# CMake does not read CPPFLAGS (where _FORTIFY_SOURCE is).
export CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DKODALIN_BUILD_TESTS=OFF "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/kodalin_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/kodalin_*.deb
