#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real program under a private Xvfb + openbox, with six
# 1 MiB pages and a database of 100 000 snippets ("large", the default) or in
# an empty folder ("empty"): the time from the start of the process until the
# Button Bar is first drawn (any start-up question that comes before it is
# answered at once and its wait left out), and the peak memory (VmHWM) once
# start-up has ended and the program has been left alone for a few seconds.
# Prints every run and the medians.
#   bench/startup/run.sh [build-dir] [runs] [large|empty]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
data=${3:-large}
program="$build/src/kodalin"
[ -x "$program" ] || { echo "build the program first" >&2; exit 1; }
case "$data" in large|empty) ;; *) echo "data: large or empty" >&2; exit 2 ;; esac

. "$root/scripts/xserver.sh"
work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    stop_test_display
    rm -rf "$work"
}
trap cleanup EXIT
start_test_display >/dev/null
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
# The program says when the bar is first drawn, and when (by the same clock
# as date's), so that the polling below does not add to the time.
export QT_LOGGING_RULES="kodalin.app.debug=true"
export QT_MESSAGE_PATTERN="%{time yyyy-MM-dd hh:mm:ss.zzz}|%{message}"
mkdir -p "$work/data" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
[ "$data" = large ] && python3 "$root/bench/startup/makedata.py" "$work/data"

now_ms() { date +%s%3N; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }
settle_s=3

# One untimed start first: it makes the settings (and, in an empty folder, the
# pages and the database), which later starts only read.
results=()
for run in $(seq 0 "$runs"); do
    rm -f "$XDG_RUNTIME_DIR"/kodalin.*
    log="$work/log.$run"
    start=$(now_ms)
    (cd "$work/data" && exec "$program" 2>"$log") &
    pid=$!
    asked=0
    answered=0
    bar=
    # The bar comes first; a question before it (none is expected) is
    # answered and its wait left out.
    while [ -z "$bar" ]; do
        line=$(grep -m 1 "|the Button Bar is up" "$log" 2>/dev/null || true)
        if [ -n "$line" ]; then
            bar=$(date -d "${line%%|*}" +%s%3N)
        elif [ "$answered" = 0 ] && [ -n "$(window_named '^Database Maintaince$')" ]; then
            asked=$(now_ms)
            xdotool key --window "$(window_named '^Database Maintaince$')" Return 2>/dev/null || true
            answered=$(now_ms)
        else
            sleep 0.05
        fi
    done
    # Then the question of every start, and start-up's end.
    while [ ! -S "$XDG_RUNTIME_DIR/kodalin.socket" ]; do
        w=$(window_named '^Database Maintaince$')
        [ -n "$w" ] && xdotool windowactivate --sync "$w" key Return 2>/dev/null || true
        sleep 0.05
    done
    sleep "$settle_s"
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    pid=
    ms=$(( (bar - start) - (answered - asked) ))
    if [ "$run" = 0 ]; then
        echo "first start (untimed): ${ms} ms, peak memory $((peak / 1024)) MiB"
        continue
    fi
    results+=("$ms $peak")
    echo "run $run: Button Bar after ${ms} ms, peak memory $((peak / 1024)) MiB"
done
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
ms=$(printf '%s\n' "${results[@]}" | awk '{print $1}' | median)
kib=$(printf '%s\n' "${results[@]}" | awk '{print $2}' | median)
echo "median ($data data): Button Bar after $ms ms, peak memory $((kib / 1024)) MiB"
