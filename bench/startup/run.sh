#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real program with six 1 MiB pages and a database of
# 100 000 snippets, under $DISPLAY or a private Xvfb + openbox: the time from
# the start of the process until the Button Bar is first drawn (it comes
# before the start-up question and the splash), and the peak memory once
# start-up has ended (the question answered) and the program has been left
# alone for a few seconds. Prints each run and the median.
#   bench/startup/run.sh [build-dir] [runs] [--empty] [--cold] [--bare] [--data DIR]
#     --empty     six empty pages and a database of three records
#     --cold      nothing in the page cache at each start (drops the system's
#                 caches: needs root; says "cold: not measurable here" and
#                 exits with 3 where that is refused)
#     --cold-data the database and the pages not in the page cache at each
#                 start (the program and the toolkit stay cached; any user)
#     --bare      the reference instead: a bare Qt Widgets program (bareqt)
#                 started, shown and quit
#     --data DIR  keep the generated data in DIR and use it again next time
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build
runs=5
empty=0 cold=0 cold_data=0 bare=0 data=""
positional=0
while [ $# -gt 0 ]; do
    case "$1" in
        --empty) empty=1 ;;
        --cold) cold=1 ;;
        --cold-data) cold_data=1 ;;
        --bare) bare=1 ;;
        --data) data=$2; shift ;;
        -*) echo "unknown option $1" >&2; exit 2 ;;
        *) if [ $positional -eq 0 ]; then build=$1; else runs=$1; fi; positional=$((positional + 1)) ;;
    esac
    shift
done
build=$(cd "$build" && pwd)
program="$build/src/kodalin"
bareqt="$build/bench/startup/bareqt"
if [ $bare -eq 1 ]; then
    [ -x "$bareqt" ] || { echo "build bareqt first (-DKODALIN_BUILD_BENCH=ON)" >&2; exit 1; }
else
    [ -x "$program" ] || { echo "build the program first" >&2; exit 1; }
fi

drop_caches() {
    sync
    { echo 3 >/proc/sys/vm/drop_caches; } 2>/dev/null
}
# Drops the data folder's files from the page cache: written out first, so
# that none of their pages is kept as unwritten.
evict_data() {
    python3 - "$data" <<'EOF'
import os, sys
for name in os.listdir(sys.argv[1]):
    path = os.path.join(sys.argv[1], name)
    if os.path.isfile(path):
        fd = os.open(path, os.O_RDONLY)
        try:
            os.fsync(fd)
            os.posix_fadvise(fd, 0, 0, os.POSIX_FADV_DONTNEED)
        finally:
            os.close(fd)
EOF
}
if [ $cold -eq 1 ] && ! drop_caches; then
    echo "cold: not measurable here (the page cache cannot be dropped without root)"
    exit 3
fi

. "$root/bench/display.sh"
work=$(mktemp -d)
cleanup() {
    if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi
    stop_test_display 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
use_bench_display
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

if [ $bare -eq 0 ]; then
    if [ -z "$data" ]; then
        data="$work/data"
    fi
    if [ ! -f "$data/kodalin.mdb" ]; then
        mkdir -p "$data"
        kind=()
        [ $empty -eq 0 ] || kind=(--empty)
        python3 "$root/bench/startup/makedata.py" "$data" "${kind[@]}"
    fi
    data=$(cd "$data" && pwd)
fi

now_ms() { date +%s%3N; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
question_shown() { [ -n "$(window_named '^Database Maintaince$')" ]; }
# The program says when the bar is first drawn, and when (by the clock date
# reads), so that the polling here does not add to the time.
bar_drawn() { grep -qs "|the Button Bar is up" "$log"; }
started() { [ -S "$XDG_RUNTIME_DIR/kodalin.socket" ]; }
settle_s=3
# Waits until the command $1 succeeds while the program runs, trying every
# $2 seconds; gives up after a minute.
wait_for() {
    local deadline=$(($(now_ms) + 60000))
    until "$1"; do
        if ! kill -0 "$pid" 2>/dev/null || [ "$(now_ms)" -gt "$deadline" ]; then
            echo "the program ended or hung before: $1" >&2
            exit 1
        fi
        sleep "$2"
    done
}

results=()
for run in $(seq 1 "$runs"); do
    [ $cold -eq 0 ] || drop_caches
    [ $cold_data -eq 0 ] || evict_data
    if [ $bare -eq 1 ]; then
        start=$(now_ms)
        peak=$("$bareqt" | awk '/^peak_kib/ {print $2}')
        ms=$(($(now_ms) - start))
    else
        rm -f "$XDG_RUNTIME_DIR"/kodalin.*
        log="$work/program.$run.log"
        start=$(now_ms)
        QT_LOGGING_RULES="kodalin.app.debug=true" QT_MESSAGE_PATTERN="%{time yyyy-MM-dd hh:mm:ss.zzz}|%{message}" \
            "$program" --data-dir "$data" 2>"$log" &
        pid=$!
        wait_for bar_drawn 0.02
        line=$(grep -m 1 "|the Button Bar is up" "$log")
        bar=$(date -d "${line%%|*}" +%s%3N)
        # The start-up question: answered as soon as it shows; then the rest
        # of start-up, and a few seconds more for what follows it.
        wait_for question_shown 0.02
        xdotool windowactivate --sync "$(window_named "^Database Maintaince$")" key Return
        wait_for started 0.02
        sleep "$settle_s"
        peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
        kill "$pid"; wait "$pid" 2>/dev/null || true
        pid=""
        ms=$((bar - start))
    fi
    results+=("$ms $peak")
    echo "run $run: start-up ${ms} ms, peak memory $((peak / 1024)) MiB ($peak KiB)"
done
printf '%s\n' "${results[@]}" | sort -n | awk '{a[NR]=$1; m[NR]=$2} END {i=int((NR+1)/2); printf "median: %d ms, peak memory %d MiB\n", a[i], m[i]/1024}'
