#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs every comparison of the benchmarks side by side, through their own
scripts, and prints one table: medians, min-max and the ratio of the medians
(Kodalin / reference). bench/run.sh builds what it needs and calls this with
an X display set.

    run.py --build BUILD [--quick] [--out FILE]
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# Runs of each measurement: (normal, --quick).
RUNS = {"startup": (5, 3), "database": (5, 3), "quickfind": (21, 7), "insertion": (7, 3), "cli": (11, 5),
        "rtf": (11, 5)}


def run(command, ok=(0,)):
    """The output of a script; its own messages go to our standard error."""
    print("+ " + " ".join(command), file=sys.stderr, flush=True)
    done = subprocess.run(command, stdout=subprocess.PIPE, text=True)
    if done.returncode not in ok:
        sys.exit("failed (%d): %s\n%s" % (done.returncode, " ".join(command), done.stdout))
    return done.stdout, done.returncode


class Runs:
    """Times in milliseconds of one side of a comparison."""

    def __init__(self, ms, peak_kib=None, median=None, low=None, high=None):
        self.ms = ms
        self.median = median if median is not None else statistics.median(ms)
        self.low = low if low is not None else min(ms)
        self.high = high if high is not None else max(ms)
        self.peak_mib = statistics.median(peak_kib) / 1024 if peak_kib else None

    def __str__(self):
        def number(v):
            return "%.0f" % v if v >= 100 else "%.1f" % v
        text = "%s ms (%s–%s)" % (number(self.median), number(self.low), number(self.high))
        if self.peak_mib is not None:
            text += ", %.0f MiB" % self.peak_mib
        return text


def startup(build, runs, data, *options):
    """Start-up runs, or None where a cold cache cannot be had."""
    out, code = run([os.path.join(HERE, "startup", "run.sh"), build, str(runs), "--data", data] + list(options),
                    ok=(0, 3))
    if code == 3:
        return None
    found = re.findall(r"run \d+: start-up (\d+) ms, peak memory \d+ MiB \((\d+) KiB\)", out)
    return Runs([float(ms) for ms, _ in found], [int(kib) for _, kib in found])


def bare_qt(build, runs, *options):
    """Runs of the bare Qt program, or None where a cold cache cannot be had."""
    out, code = run([os.path.join(HERE, "startup", "run.sh"), build, str(runs), "--bare"] + list(options), ok=(0, 3))
    if code == 3:
        return None
    found = re.findall(r"run \d+: start-up (\d+) ms, peak memory \d+ MiB \((\d+) KiB\)", out)
    return Runs([float(ms) for ms, _ in found], [int(kib) for _, kib in found])


def database(build, runs, db):
    names = ["OpenAndCount", "Find/Function1EqualLast", "Find/ProgramCodeLikeNoMatch"]
    with tempfile.NamedTemporaryFile(suffix=".json") as result:
        run([sys.executable, os.path.join(HERE, "database", "compare.py"),
             "--bench", os.path.join(build, "bench", "database", "bench_database"), "--db", db,
             "--only", ",".join(names), "--runs", str(runs), "--json", result.name])
        with open(result.name) as saved:
            times = json.load(saved)
    return {name: (Runs([t * 1e3 for t in times[name]["ours"]]), Runs([t * 1e3 for t in times[name]["sqlite3"]]))
            for name in names}


def quick_find(build, runs, folder):
    """Runs by (query, tool) of the search as you type (quickfind.py: the
    quick find's first results beside a LIKE scan in the sqlite3 shell)."""
    out, _ = run([sys.executable, os.path.join(HERE, "database", "quickfind.py"),
                  "--bench", os.path.join(build, "bench", "database", "bench_quickfind"), "--data", folder,
                  "--runs", str(runs)])
    found = {}
    for m in re.finditer(r"RESULT database/quickfind (\S+) (\S+) median_ms=([\d.]+) min_ms=([\d.]+) "
                         r"max_ms=([\d.]+)", out):
        median, low, high = (float(x) for x in m.groups()[2:])
        found[(m.group(1), m.group(2))] = Runs([median], median=median, low=low, high=high)
    return found


def summary(text):
    """Runs from "median M (min A, max B)" or "M (A–B)" in some output."""
    m = re.search(r"median ([\d.]+),? (?:ms )?\(?min ([\d.]+), max ([\d.]+)", text)
    if not m:
        m = re.search(r"([\d.]+) \(([\d.]+)–([\d.]+)\)", text)
    median, low, high = (float(x) for x in m.groups())
    return Runs([median], median=median, low=low, high=high)


def checked(text):
    m = re.search(r"checked byte for byte: (\d+) of (\d+)", text)
    return int(m.group(1)), int(m.group(2))


def insertion(build, rounds, script="run.sh"):
    """Rows by (size, keys), and how many texts arrived exactly; None where
    the script cannot measure (wayland.sh without sway)."""
    out, code = run([os.path.join(HERE, "insertion", script), build, str(rounds)], ok=(0, 2))
    if code == 2:
        return None, (0, 0)
    rows = {}
    for line in out.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 5 and cells[0].endswith("KiB"):
            rows[(cells[0], cells[1])] = (summary(cells[2]), summary(cells[3]))
        # The same runs until the target had received the text, before its box took it in.
        m = re.match(r"- (\d+ KiB), ([^:]+): Kodalin ([\d.]+ \([\d.]+–[\d.]+\)), .+ ([\d.]+ \([\d.]+–[\d.]+\)), "
                     r"ratio", line)
        if m:
            rows[(m.group(1), m.group(2), "received")] = (summary(m.group(3)), summary(m.group(4)))
    return rows, checked(out)


def command_line(build, runs):
    out, _ = run([sys.executable, os.path.join(HERE, "insertion", "cli.py"), "--build", build, "--runs", str(runs)])
    return summary(out), checked(out)


def rtf(build, runs):
    out, _ = run([os.path.join(HERE, "rtf", "compare.sh"), build, str(runs)])
    ours = re.search(r"rtfconv --text: (.*)", out).group(1)
    theirs = re.search(r"unrtf --text: +(.*)", out).group(1)
    return summary(ours), summary(theirs)


def ratio(ours, theirs):
    return ours.median / theirs.median


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--quick", action="store_true", help="fewer runs of each")
    parser.add_argument("--out", help="also write the table to this file")
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    n = {key: value[1 if options.quick else 0] for key, value in RUNS.items()}
    data = os.path.join(build, "bench-data")
    os.makedirs(data, exist_ok=True)
    load = os.getloadavg()[0]

    bare = bare_qt(build, n["startup"])
    empty = startup(build, n["startup"], os.path.join(data, "startup-empty"), "--empty")
    warm = startup(build, n["startup"], os.path.join(data, "startup-full"))
    cold_data = startup(build, n["startup"], os.path.join(data, "startup-full"), "--cold-data")
    cold = startup(build, n["startup"], os.path.join(data, "startup-full"), "--cold")
    bare_cold = bare_qt(build, n["startup"], "--cold")
    db = database(build, n["database"], os.path.join(data, "snippets.mdb"))
    found = quick_find(build, n["quickfind"], os.path.join(data, "quickfind"))
    inserted, inserted_checked = insertion(build, n["insertion"])
    in_sway, sway_checked = insertion(build, n["insertion"], "wayland.sh")
    cli, cli_checked = command_line(build, n["cli"])
    page = rtf(build, n["rtf"])

    rows = []

    def row(what, ours, reference, r, goal, met=None):
        shown = "—" if r is None else "%.2f×" % r if r >= 0.01 else "%.1g×" % r
        rows.append((what, ours, reference, shown, goal,
                     "—" if met is None else ("yes" if met else "no")))

    r = ratio(empty, bare)
    row("Start-up to the Button Bar, empty data (it comes before the question and the splash)", str(empty),
        "a bare Qt Widgets program started, shown and quit: %s" % bare, r, "≤ 1.5×", r <= 1.5)
    r = ratio(warm, bare)
    row("Start-up, six 1 MiB pages + 100 000 snippets, warm cache", str(warm), "bare Qt", r,
        "≤ 3×, peak ≤ 64 MiB", r <= 3 and warm.peak_mib <= 64)
    r = ratio(cold_data, warm)
    row("Start-up, same data, database and pages not in the page cache", str(cold_data),
        "warm: %.0f ms" % warm.median, r, "≤ 1.5×", r <= 1.5)
    # What a cold cache costs any Qt program: its libraries come from the disk.
    if cold:
        row("… nothing in the page cache, not even the program and the toolkit", str(cold),
            "warm: %.0f ms" % warm.median, ratio(cold, warm), "—")
        row("… the same against a bare Qt program started with nothing in the page cache", str(cold),
            "bare Qt, cold: %s (%.2f× its warm start)" % (bare_cold, ratio(bare_cold, bare)), ratio(cold, bare_cold),
            "—")
    else:
        row("… nothing in the page cache, not even the program and the toolkit", "cold: not measurable here", "—",
            None, "—")
    goals = {"OpenAndCount": ("Database open + record count, 100 000 snippets",
                              "`sqlite3` shell, `select count(*)` on the same file", 1.2),
             "Find/Function1EqualLast": ("Find, unindexed `=` on the last row", "same query in the `sqlite3` shell",
                                         1.1),
             "Find/ProgramCodeLikeNoMatch": ("Find, `LIKE '*x*'` over the code with no match (full scan)",
                                             "same query in the shell", 1.2)}
    for name, (what, reference, goal) in goals.items():
        ours, theirs = db[name]
        r = ratio(ours, theirs)
        row(what, str(ours), "%s: %s" % (reference, theirs), r, "≤ %.1f×" % goal, r <= goal)
    for query, typed in (("3-letters-common", "fox"), ("3-letters-rare", "999"),
                         ("10-letters-common", "jumps over"), ("10-letters-rare", "nippet 999")):
        ours, theirs = found[(query, "kodalin-first-results")], found[(query, "sqlite3-like")]
        row("Quick find, first results for \"%s\" (%s), 100 000 snippets" % (typed, query.replace("-", " ")),
            str(ours), "`LIKE '%%…%%'` over the six fields in the `sqlite3` shell: %s" % theirs, ratio(ours, theirs),
            "≤ 30 ms", ours.median <= 30)
    # An insertion has ended when the target has received the text; what its
    # text box then does with 1 MiB is the target's own work, the same after
    # either method, and shown on the row after.
    for keys in ("Ctrl+V", "Alt+E,P"):
        ours, theirs = inserted[("1024 KiB", keys, "received")]
        r = ratio(ours, theirs)
        row("Insertion of 1 MiB (%s), in the program's desktop services, until the target has received the text"
            % keys, str(ours), "`xclip` + `xdotool … windowactivate --sync key --clearmodifiers`, the same: %s"
            % theirs, r, "≤ 0.25×", r <= 0.25)
        ours, theirs = inserted[("1024 KiB", keys)]
        row("… until the target's text box holds it (the box's own work included)", str(ours),
            "the pipeline, the same: %s" % theirs, ratio(ours, theirs), "—")
    for size, keys in (("1 KiB", "Ctrl+V"), ("1024 KiB", "Ctrl+V"), ("1024 KiB", "Alt+E,P")):
        what = "Insertion of %s (%s) into a native Wayland program, sway" % (size.replace("1024 KiB", "1 MiB"), keys)
        if in_sway is None:
            row(what, "not measurable here (no sway)", "—", None, "—")
            continue
        ours, theirs = in_sway[(size, keys)]
        row(what, str(ours), "`wl-copy` + `swaymsg '[title=…] focus'` + `wtype`: %s" % theirs, ratio(ours, theirs),
            "—")
    in_program, pipeline = inserted[("1 KiB", "Ctrl+V")]
    r = ratio(cli, pipeline)
    row("Insertion of 1 KiB through `kodalin --insert`", str(cli),
        "pipeline: %s; in the program: %s" % (pipeline, in_program), r, "≤ 0.12×", r <= 0.12)
    ours, theirs = page
    row("Reading a 1 MiB page as text (`rtfconv --text`)", str(ours), "`unrtf --text`: %s" % theirs,
        ratio(ours, theirs), "—")

    good = inserted_checked[0] + cli_checked[0] + sway_checked[0]
    total = inserted_checked[1] + cli_checked[1] + sway_checked[1]
    lines = ["| What | Kodalin | Reference | Ratio | Goal | Met |", "|---|---|---|---|---|---|"]
    lines += ["| %s |" % " | ".join(cells) for cells in rows]
    lines.append("")
    lines.append("Medians (min–max) of %d start-ups, %d database runs, %d quick finds of each query, %d insertions "
                 "of each kind, %d `--insert` runs, %d page reads; ratio = Kodalin median / reference median. "
                 "Inserted text checked byte for byte: %d of %d arrived exactly. Machine: %d cores, load %.1f at "
                 "the start%s."
                 % (n["startup"], n["database"], n["quickfind"], n["insertion"], n["cli"], n["rtf"], good, total,
                    os.cpu_count(), load, " (--quick)" if options.quick else ""))
    table = "\n".join(lines)
    print(table)
    if options.out:
        with open(options.out, "w") as out:
            out.write(table + "\n")
    sys.exit(0 if good == total else 1)


if __name__ == "__main__":
    main()
