#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Insertion through the command line: page 1 (about 1 KiB) of the running
program inserted into the test target by "kodalin --insert 1", timed from
the command's start until the target holds the text and the command has
ended; the focus is on another window before each run. Every text that
arrives is compared with page 1, byte for byte.

Needs an X display with a window manager ($DISPLAY) and a build with the
program and tools/targetwindow.

    cli.py --build BUILD [--runs N]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "safety"))
from proof import TARGET_CAPTION, Kodalin, write_rtf, write_settings, xdotool  # noqa: E402

OTHER_CAPTION = "Kodalin Bench Other"


def page_lines(size):
    """Lines of RTF page text and the plain text they make (paragraphs end
    in a line feed, the last one without), about `size` bytes."""
    lines, plain = [], []
    while len("\n".join(plain).encode("utf-8")) < size:
        lines.append("    Debug.Print \"line %03d of the page\" ' Gr\\'f6\\'dfe" % len(lines))
        plain.append("    Debug.Print \"line %03d of the page\" ' Größe" % len(plain))
    return lines, "\n".join(plain)


def start_target(build, caption, out, env):
    args = [os.path.join(build, "tools", "targetwindow", "targetwindow"), "--caption", caption]
    if out:
        args += ["--out", out]
    target = subprocess.Popen(args, stdout=subprocess.PIPE, text=True, env=env)
    if not target.stdout.readline().startswith("ready"):
        raise RuntimeError("the target did not start")
    return target


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=11)
    options = parser.parse_args()
    build = os.path.abspath(options.build)

    home = tempfile.mkdtemp(prefix="kodalin-bench-")
    kodalin = Kodalin(build, home)
    write_settings(kodalin.config)
    lines, expected = page_lines(1024)
    write_rtf(os.path.join(kodalin.data, "Tab1.txt"), lines)
    for page in range(2, 7):
        write_rtf(os.path.join(kodalin.data, "Tab%d.txt" % page), [""])
    received = os.path.join(home, "received.txt")
    target = start_target(build, TARGET_CAPTION, received, kodalin.env)
    other = start_target(build, OTHER_CAPTION, None, kodalin.env)
    times, exact = [], 0
    try:
        kodalin.start()
        for _ in range(options.runs):
            xdotool("search", "--name", "^%s$" % OTHER_CAPTION, "windowactivate", "--sync")
            before = os.path.getsize(received)
            start = time.perf_counter()
            done = subprocess.run([kodalin.binary, "--insert", "1"], env=kodalin.env, capture_output=True, text=True)
            if done.returncode != 0:
                sys.exit("kodalin --insert 1 failed: %s" % done.stderr.strip())
            line = target.stdout.readline()  # "received", then "pasted N" once the target has the text
            while line and not line.startswith("pasted"):
                line = target.stdout.readline()
            times.append((time.perf_counter() - start) * 1000)
            with open(received, "rb") as out:
                out.seek(before)
                got = out.read()
            if got == expected.encode("utf-8"):
                exact += 1
            else:
                print("arrived %d bytes, not the %d of page 1: %r" % (len(got), len(expected.encode("utf-8")),
                                                                      got[:80]), file=sys.stderr)
    finally:
        kodalin.quit()
        target.kill()
        other.kill()
    times.sort()
    print("kodalin --insert 1 (%d bytes), ms: median %.1f, min %.1f, max %.1f over %d runs"
          % (len(expected.encode("utf-8")), statistics.median(times), times[0], times[-1], len(times)))
    print("checked byte for byte: %d of %d insertions arrived exactly" % (exact, len(times)))
    sys.exit(0 if exact == len(times) else 1)


if __name__ == "__main__":
    main()
