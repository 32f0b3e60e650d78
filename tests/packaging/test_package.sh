#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder with CPack and checks it as a
# distribution would: lintian without errors or warnings (its checks cover
# the manual page and the metainfo too), the control fields, a stripped
# program, the documentation files, and a manual page that names every
# option the program's --help names.
set -euo pipefail
build=${1:?usage: test_package.sh BUILD-FOLDER SOURCE-FOLDER}
source=${2:?usage: test_package.sh BUILD-FOLDER SOURCE-FOLDER}
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in lintian dpkg-deb dpkg-parsechangelog; do
    command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps.sh --tests installs it"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >/dev/null || fail "cpack did not build the package"
debs=("$work"/kodalin_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $work"
deb=${debs[0]}

# lintian, with the package's own overrides.
if ! lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1; then
    cat "$work/lintian.txt" >&2
    fail "lintian reports errors or warnings"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = utils ] || fail "Section is $(field Section), not utils"
depends=$(field Depends)
case "$depends" in *'|'* | *sql6*) fail "Depends holds more than the linked libraries: $depends" ;; esac
echo "$depends" | grep -q 'libqt6gui6 (>= ' || fail "Depends names libqt6gui6 without a version: $depends"
[ "$(field Description | wc -l)" -gt 3 ] || fail "no extended description"

version=$(field Version)
changelog=$(dpkg-parsechangelog -l "$source/packaging/debian/changelog" -S Version)
[ "$changelog" = "$version" ] || fail "the changelog's newest entry is $changelog, the package $version"

tree="$work/tree"
dpkg-deb -x "$deb" "$tree"
file "$tree/usr/bin/kodalin" | grep -q ', stripped' || fail "the program is not stripped"
doc="$tree/usr/share/doc/kodalin"
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not machine-readable"
grep -q '^License: GPL-3.0+$' "$doc/copyright" || fail "copyright does not name GPL-3.0+"
grep -q '^Files: SQLiteCpp/\*$' "$doc/copyright" || fail "copyright does not name the static SQLiteCpp"
[ -f "$doc/changelog.Debian.gz" ] || fail "no changelog.Debian.gz"
[ -f "$tree/usr/share/metainfo/io.github.kodalin.Kodalin.metainfo.xml" ] || fail "no metainfo"
[ "$("$tree/usr/bin/kodalin" --version)" = "Kodalin ${version%-*}" ] || fail "the program is not version ${version%-*}"

man="$tree/usr/share/man/man1/kodalin.1.gz"
[ -f "$man" ] || fail "no manual page"
page=$(zcat "$man" | sed 's/\\-/-/g')
for option in $(env -u DISPLAY "$tree/usr/bin/kodalin" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "the manual page does not name $option"
done
for section in OPTIONS FILES ENVIRONMENT 'EXIT STATUS'; do
    grep -q "^\.SH \"\?$section\"\?$" <<<"$page" || fail "the manual page has no $section"
done
echo "package $(basename "$deb") checked"
