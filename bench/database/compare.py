#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs bench_database and the same queries in the sqlite3 shell on the same
generated database, in the same run, and prints both (median, min-max) and
the ratio of the medians.

    compare.py [--bench path/to/bench_database] [--db path/to/snippets.mdb]
               [--only NAME,NAME...] [--runs N] [--json FILE]

--only keeps to the named benchmarks, --runs sets the number of runs (3),
--json writes every run's seconds as {name: {"ours": [...], "sqlite3": [...]}}.
The two sides take turns, one run of one benchmark at a time, so that a
machine busy with other work weighs on both alike.
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

# benchmark name -> (SQL the sqlite3 shell runs, fresh process for every run,
# times the statement is repeated on one timed line: the shell's timer has 1 ms steps)
QUERIES = {
    "Open": ("PRAGMA schema_version; SELECT Function1 FROM Code ORDER BY rowid LIMIT 1;", True, 1),
    "OpenAndCount": ("SELECT Function1 FROM Code ORDER BY rowid LIMIT 1; SELECT COUNT(*) FROM Code;", True, 1),
    "OpenAndFullCheck": ("PRAGMA quick_check;", True, 1),
    "RecordCountFirst": ("SELECT COUNT(*) FROM Code;", False, 1),
    "MoveNextAndRead": ("SELECT Function1, ProgramCode FROM Code WHERE rowid > 5000 ORDER BY rowid LIMIT 1;",
                        False, 2000),
    "MoveLast": ("SELECT rowid FROM Code ORDER BY rowid DESC LIMIT 1; SELECT rowid FROM Code ORDER BY rowid LIMIT 1;",
                 False, 2000),
    "Find/Function1Equal": ("SELECT rowid FROM Code WHERE Function1 = 'needle function' COLLATE NOCASE "
                            "ORDER BY rowid LIMIT 1;", False, 1),
    "Find/Function1EqualLast": ("SELECT rowid FROM Code WHERE Function1 = 'function 100000' COLLATE NOCASE "
                                "ORDER BY rowid LIMIT 1;", False, 1),
    "Find/ProgramCodeLike": ("SELECT rowid FROM Code WHERE ProgramCode LIKE '%findthisneedle%' "
                             "ORDER BY rowid LIMIT 1;", False, 1),
    "Find/ProgramCodeLikeNoMatch": ("SELECT rowid FROM Code WHERE ProgramCode LIKE '%nowhere to be found%' "
                                    "ORDER BY rowid LIMIT 1;", False, 1),
    "FindNextMarker": ("SELECT rowid FROM Code WHERE rowid > 5000 AND Function2 = 'marker' COLLATE NOCASE "
                       "ORDER BY rowid LIMIT 1;", False, 20),
}

RUNS = 3


def sqlite_seconds(db, sql, fresh, repeat, runs=RUNS):
    """The shell's own timer for one execution of `sql`, in each of `runs` runs."""
    # The shell times a line of input at a time: one statement (times `repeat`) per line.
    sql = "".join((part.strip() + "; ") * repeat + "\n" for part in sql.split(";") if part.strip())
    statements = sql.count("\n")
    times = []
    if fresh:
        for _ in range(runs):
            out = subprocess.run(["sqlite3", "-cmd", ".timer on", db], input=sql, text=True,
                                 capture_output=True, check=True).stdout
            reals = [float(x) for x in re.findall(r"Run Time: real ([0-9.]+)", out)]
            times.append(sum(reals))
    else:
        out = subprocess.run(["sqlite3", "-cmd", ".timer on", db], input=sql * runs, text=True,
                             capture_output=True, check=True).stdout
        reals = [float(x) for x in re.findall(r"Run Time: real ([0-9.]+)", out)]
        for i in range(0, len(reals), statements):
            times.append(sum(reals[i:i + statements]))
    return [t / repeat for t in times]


def shown(times):
    """Median (min-max) in milliseconds."""
    return "%.1f (%.1f-%.1f)" % (statistics.median(times) * 1e3, min(times) * 1e3, max(times) * 1e3)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", default=os.path.join(HERE, "bench_database"))
    parser.add_argument("--db", default=os.path.join(HERE, "bench-snippets.mdb"))
    parser.add_argument("--only", help="comma-separated benchmark names")
    parser.add_argument("--runs", type=int, default=RUNS)
    parser.add_argument("--json", help="file for every run's seconds")
    args = parser.parse_args()

    if subprocess.run([args.bench, "--generate", args.db]).returncode != 0:
        sys.exit("generating the database failed")
    print(f"database: {args.db} ({os.path.getsize(args.db) / 1e6:.0f} MB)")
    # Both sides read the file from the page cache: bring it there first.
    with open(args.db, "rb") as warm:
        while warm.read(1 << 24):
            pass

    env = dict(os.environ, KODALIN_BENCH_DB=args.db)
    if args.only:
        names = args.only.split(",")
    else:
        names = subprocess.run([args.bench, "--benchmark_list_tests=true"], env=env, capture_output=True,
                               text=True, check=True).stdout.split()
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    ours, theirs = {}, {}
    for _ in range(args.runs):
        for name in names:
            result = subprocess.run([args.bench, "--benchmark_format=json", "--benchmark_filter=^%s$" % re.escape(name)],
                                    env=env, capture_output=True, text=True, check=True)
            for bench in json.loads(result.stdout)["benchmarks"]:
                ours.setdefault(name, []).append(bench["real_time"] * scale[bench["time_unit"]])
            if name in QUERIES:
                theirs.setdefault(name, []).extend(sqlite_seconds(args.db, *QUERIES[name], runs=1))

    print(f"{'benchmark':28} {'Kodalin ms':>24} {'sqlite3 ms':>24} {'ratio':>6}")
    runs = {}
    for name, times in ours.items():
        runs[name] = {"ours": times}
        if name in theirs:
            runs[name]["sqlite3"] = theirs[name]
            ratio = statistics.median(times) / statistics.median(theirs[name])
            print(f"{name:28} {shown(times):>24} {shown(theirs[name]):>24} {ratio:6.2f}")
        else:
            print(f"{name:28} {shown(times):>24}")
    if args.json:
        with open(args.json, "w") as out:
            json.dump(runs, out, indent=1)


if __name__ == "__main__":
    main()
