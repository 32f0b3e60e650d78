#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times our reader (rtfconv --text) against GNU UnRTF (unrtf --text) on the same
# 1 MiB RichEdit-style page, in the same run, and prints the medians, min-max
# and the ratio.
#   bench/rtf/compare.sh BUILD_DIR [RUNS]
# BUILD_DIR is a build configured with -DKODALIN_BUILD_BENCH=ON, with the targets
# bench_rtf and rtfconv built. Uses hyperfine when installed, else a timed loop.
set -euo pipefail

build=${1:?usage: compare.sh BUILD_DIR [RUNS]}
runs=${2:-21}
rtfconv="$build/tools/rtfconv/rtfconv"
bench="$build/bench/rtf/bench_rtf"
for exe in "$rtfconv" "$bench"; do
    [ -x "$exe" ] || { echo "missing $exe: build the targets rtfconv and bench_rtf" >&2; exit 2; }
done
command -v unrtf >/dev/null || { echo "unrtf is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
page="$work/page.rtf"
"$bench" --generate "$page"
echo "page: $(stat -c %s "$page") bytes"

ours=("$rtfconv" --text "$page")
theirs=(unrtf --nopict --text "$page")

# Wall time in microseconds of RUNS alternating runs of each command, one a line.
if command -v hyperfine >/dev/null; then
    hyperfine --warmup 3 --runs "$runs" -N --export-json "$work/times.json" "${ours[*]}" "${theirs[*]}"
    python3 -c 'import json, sys
results = json.load(open(sys.argv[1]))["results"]
for result, name in zip(results, sys.argv[2:]):
    open(name, "w").write("".join("%d\n" % (t * 1e6) for t in result["times"]))' \
        "$work/times.json" "$work/ours" "$work/theirs"
else
    "${ours[@]}" >/dev/null; "${theirs[@]}" >/dev/null 2>&1 # warm the page cache
    : >"$work/ours"; : >"$work/theirs"
    for ((i = 0; i < runs; i++)); do
        t0=$(date +%s%N); "${ours[@]}" >/dev/null; t1=$(date +%s%N)
        "${theirs[@]}" >/dev/null 2>&1; t2=$(date +%s%N)
        echo $(((t1 - t0) / 1000)) >>"$work/ours"
        echo $(((t2 - t1) / 1000)) >>"$work/theirs"
    done
fi
# "median M ms (min A, max B) over N runs"
summary() { sort -n "$1" | awk '{a[NR]=$1} END {printf "median %.1f ms (min %.1f, max %.1f) over %d runs", a[int((NR+1)/2)] / 1000, a[1] / 1000, a[NR] / 1000, NR}'; }
median() { sort -n "$1" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "rtfconv --text: $(summary "$work/ours")"
echo "unrtf --text:   $(summary "$work/theirs")"
awk -v o="$(median "$work/ours")" -v t="$(median "$work/theirs")" 'BEGIN { printf "ratio unrtf / ours: %.1fx\n", t / o }'
