#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are current and complete: lupdate over the sources, with
# the build's own options, changes nothing in a .ts file (every translatable
# text is in it and none is left over), and lrelease finds every text of it
# translated. A new or changed text fails here until it is translated:
#   cmake --build build --target update_translations
# then translate what lupdate marked "unfinished".
# usage: test_translationfiles.sh LUPDATE LRELEASE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION...
set -eu
lupdate="$1" lrelease="$2" sources="$3"
shift 3
files=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    files="$files $1"
    shift
done
[ $# -gt 0 ] && shift # the "--"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in $files; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    "$lupdate" "$@" -extensions cpp,h "$sources" -ts "$work/$name" >"$work/lupdate.log" 2>&1 || {
        cat "$work/lupdate.log"
        exit 1
    }
    if ! diff -u "$ts" "$work/$name" >"$work/diff"; then
        echo "FAIL: $name is not up to date with the sources (run the update_translations target):"
        cat "$work/diff"
        failed=1
    fi
    report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
    echo "$name: $report"
    case "$report" in
    *" 0 unfinished)"*) ;;
    *) echo "FAIL: $name has unfinished translations"; failed=1 ;;
    esac
    case "$report" in
    *untranslated*) echo "FAIL: $name has untranslated texts"; failed=1 ;;
    esac
done
exit $failed
