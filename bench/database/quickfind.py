#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The search as you type over 100 000 snippets: bench_quickfind (which first
builds the search index into the file) and, on the same file in the same run,
a plain LIKE '%...%' scan of all six fields in the sqlite3 shell, side by side.

    bench/database/quickfind.py [--bench BUILD/bench/database/bench_quickfind] [--data FOLDER] [--runs N]

(configure with -DKODALIN_BUILD_BENCH=ON; --bench defaults to build/ in the source tree)

The data folder gets the database of bench/startup/makedata.py when it has
none. Besides the table it prints one line per measurement for bench/run.sh:

    RESULT database/quickfind <query> <tool> median_ms=<m> min_ms=<a> max_ms=<b> runs=<n> hits=<h>

tool: kodalin-first-results (the quick find's list: the first 100 records
with their excerpts), kodalin-keystroke (that and the count of all matches,
capped at 1000), sqlite3-like (the first 100 records of the LIKE scan).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile

SOURCE = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
MAKEDATA = os.path.join(SOURCE, "bench", "startup", "makedata.py")

# name -> the text typed. makedata.py's records: Function1 "Function <i % 50>",
# Function2 "Group <i % 7>", Function3 "Snippet <i>", code of lines of a few
# common words.
QUERIES = [
    ("3-letters-common", "fox"),
    ("3-letters-rare", "999"),
    ("10-letters-common", "jumps over"),
    ("10-letters-rare", "nippet 999"),
    ("10-letters-none", "zebra lion"),
]
FIELDS = ["Function1", "Function2", "Function3", "Function4", "Location", "ProgramCode"]
LIMIT = 100


def like_sql(text):
    pattern = "%" + text.replace("'", "''") + "%"
    condition = " OR ".join(f"{field} LIKE '{pattern}'" for field in FIELDS)
    return f"SELECT rowid FROM Code WHERE {condition} ORDER BY rowid LIMIT {LIMIT};"


def shell(db, sql, runs, repeat):
    """The shell's own timer for each of `runs` lines (after one to warm up),
    each running `sql` `repeat` times on one connection: milliseconds per
    execution, and the rows of one execution."""
    script = ".timer on\n" + (sql * repeat + "\n") * (runs + 1)
    out = subprocess.run(["sqlite3", db], input=script, text=True, capture_output=True, check=True).stdout
    times = [float(x) * 1000 / repeat for x in re.findall(r"Run Time: real ([0-9.]+)", out)]
    rows = [line for line in out.splitlines() if line.strip().isdigit()]
    return times[1:], len(rows) // ((runs + 1) * repeat)


def sqlite_times(db, sql, runs):
    # The shell's timer counts whole milliseconds: a fast statement is timed
    # twenty times over.
    times, rows = shell(db, sql, 1, 1)
    if statistics.median(times) < 5:
        return shell(db, sql, runs, 20)
    return shell(db, sql, runs, 1)


def line(name, tool, times, hits):
    return (f"RESULT database/quickfind {name} {tool} median_ms={statistics.median(times):.3f} "
            f"min_ms={min(times):.3f} max_ms={max(times):.3f} runs={len(times)} hits={hits}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", default=os.path.join(SOURCE, "build", "bench", "database", "bench_quickfind"))
    parser.add_argument("--data", help="folder with (or for) makedata.py's kodalin.mdb")
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()

    folder = args.data or tempfile.mkdtemp(prefix="kodalin-quickfind-")
    db = os.path.join(folder, "kodalin.mdb")
    if not os.path.exists(db):
        print(f"making 100 000 snippets in {folder} ...", flush=True)
        subprocess.run([sys.executable, MAKEDATA, folder], check=True)

    ours = subprocess.run([args.bench, db, str(args.runs)] + [f"{n}={t}" for n, t in QUERIES],
                          text=True, capture_output=True)
    if ours.returncode != 0:
        sys.exit(f"bench_quickfind failed: {ours.stderr}")
    sys.stderr.write(ours.stderr)
    results = {}
    lines = []
    for text in ours.stdout.splitlines():
        if text.startswith("INDEX"):
            index = dict(part.split("=") for part in text.split()[1:])
        elif text.startswith("RESULT"):
            parts = text.split()
            values = dict(part.split("=") for part in parts[4:])
            results[(parts[2], parts[3])] = values
            lines.append(text)

    print(f"database: {db} ({os.path.getsize(db) / 1e6:.0f} MB with the index)")
    print(f"search index built in {index['build_s']} s; file {index['file_mb_before']} MB -> "
          f"{index['file_mb_after']} MB")
    print(f"{'query':20} {'typed':14} {'hits':>6} {'Kodalin list':>14} {'Kodalin + count':>16} "
          f"{'sqlite3 LIKE':>14}  (median of {args.runs}; ms)")
    for name, text in QUERIES:
        times, hits = sqlite_times(db, like_sql(text), args.runs)
        lines.append(line(name, "sqlite3-like", times, hits))
        first = results[(name, "kodalin-first-results")]
        keystroke = results[(name, "kodalin-keystroke")]
        print(f"{name:20} {text!r:14} {keystroke['hits']:>6} {float(first['median_ms']):14.2f} "
              f"{float(keystroke['median_ms']):16.2f} {statistics.median(times):14.2f}")
    print()
    for text in lines:
        print(text)


if __name__ == "__main__":
    main()
