#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the real program with six 1 MiB pages and a database of
# 100 000 snippets, under a private Xvfb + openbox: the time from the start of
# the process to the Button Bar being ready (the four-second splash and the
# time the start-up question waits for its answer left out), and the peak
# memory. Prints the median of the runs.
#   bench/startup/run.sh [build-dir] [runs]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
program="$build/src/kodalin"
[ -x "$program" ] || { echo "build the program first" >&2; exit 1; }

. "$root/scripts/xserver.sh"
work=$(mktemp -d)
trap 'stop_test_display; rm -rf "$work"' EXIT
start_test_display >/dev/null
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb
mkdir -p "$work/data" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

python3 "$root/bench/startup/makedata.py" "$work/data"

now_ms() { date +%s%3N; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true; }

results=()
for run in $(seq 1 "$runs"); do
    rm -f "$XDG_RUNTIME_DIR"/kodalin.*
    start=$(now_ms)
    "$program" --data-dir "$work/data" &
    pid=$!
    # The start-up question: answered as soon as it shows.
    while [ -z "$(window_named '^Database Maintaince$')" ]; do sleep 0.005; done
    asked=$(now_ms)
    xdotool windowactivate --sync "$(window_named "^Database Maintaince$")" key Return
    answered=$(now_ms)
    while [ -z "$(window_named '^About Kodalin$')" ]; do sleep 0.005; done
    splash=$(now_ms)
    # The bar follows the splash's four seconds.
    while [ ! -S "$XDG_RUNTIME_DIR/kodalin.socket" ]; do sleep 0.01; done
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    ms=$(( (asked - start) + (splash - answered) ))
    results+=("$ms $peak")
    echo "run $run: start-up ${ms} ms (splash and question excluded), peak memory $((peak / 1024)) MiB"
done
printf '%s\n' "${results[@]}" | sort -n | awk '{a[NR]=$1; m[NR]=$2} END {i=int((NR+1)/2); printf "median: %d ms, peak memory %d MiB\n", a[i], m[i]/1024}'
