#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs bench_database and the same queries in the sqlite3 shell on the same
generated database, in the same run, and prints both and their ratio.

    compare.py [--bench path/to/bench_database] [--db path/to/snippets.mdb]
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

RUNS = 9


def sqlite_seconds(db, sql, fresh, repeat):
    """Median over RUNS of the shell's own timer for one execution of `sql`."""
    # The shell times a line of input at a time: one statement (times `repeat`) per line.
    sql = "".join((part.strip() + "; ") * repeat + "\n" for part in sql.split(";") if part.strip())
    statements = sql.count("\n")
    times = []
    if fresh:
        for _ in range(RUNS):
            out = subprocess.run(["sqlite3", "-cmd", ".timer on", db], input=sql, text=True,
                                 capture_output=True, check=True).stdout
            reals = [float(x) for x in re.findall(r"Run Time: real ([0-9.]+)", out)]
            times.append(sum(reals))
    else:
        out = subprocess.run(["sqlite3", "-cmd", ".timer on", db], input=sql * RUNS, text=True,
                             capture_output=True, check=True).stdout
        reals = [float(x) for x in re.findall(r"Run Time: real ([0-9.]+)", out)]
        for i in range(0, len(reals), statements):
            times.append(sum(reals[i:i + statements]))
    return statistics.median(times) / repeat


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bench", default=os.path.join(HERE, "bench_database"))
    parser.add_argument("--db", default=os.path.join(HERE, "bench-snippets.mdb"))
    args = parser.parse_args()

    if subprocess.run([args.bench, "--generate", args.db]).returncode != 0:
        sys.exit("generating the database failed")
    print(f"database: {args.db} ({os.path.getsize(args.db) / 1e6:.0f} MB)")

    env = dict(os.environ, KODALIN_BENCH_DB=args.db)
    result = subprocess.run([args.bench, "--benchmark_format=json"], env=env, capture_output=True, text=True,
                            check=True)
    report = json.loads(result.stdout)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}

    print(f"{'benchmark':24} {'Kodalin':>12} {'sqlite3':>12} {'ratio':>8}")
    for bench in report["benchmarks"]:
        name = bench["name"]
        ours = bench["real_time"] * scale[bench["time_unit"]]
        if name in QUERIES:
            theirs = sqlite_seconds(args.db, *QUERIES[name])
            ratio = f"{ours / theirs:8.2f}" if theirs > 0 else "     n/a"
            print(f"{name:24} {ours * 1e3:10.3f}ms {theirs * 1e3:10.3f}ms {ratio}")
        else:
            print(f"{name:24} {ours * 1e3:10.3f}ms {'':>12} {'':>8}")


if __name__ == "__main__":
    main()
