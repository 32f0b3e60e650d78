#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Proof that nothing typed is lost and every insertion lands whole.

Drives the built program on an X display (Xvfb + openbox) from outside, as a
user would, with xdotool:

  kill:   types into a 1 MiB page, saves now and then, and kills the program
          with SIGKILL at random moments, during the typing and during page
          saves. After each kill it checks that every page file is whole and
          holds at least what was last saved, and measures how many seconds
          of typing were in neither the page file nor its recovery copy. The
          next start restores the copy (Enter on the question).
  insert: 1000 insertions of distinct texts: the text is typed into page 1,
          then "kodalin --insert 1" inserts it into the test target, which
          records every paste; counts the texts that arrived exactly.

The typing runs at --typing-delay milliseconds a character: 30 (about 33
characters a second) is well above the fastest typists; at 2 the program
cannot keep up with a 1 MiB page, and what is still queued when it is killed
counts as lost too.

Usage: proof.py --build BUILD [--kills N] [--inserts N] [--seed S] [--typing-delay MS]
"""
import argparse
import os
import random
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

BASE_LINES = 16000  # about 1 MiB of page text
TARGET_CAPTION = "Kodalin Proof Target"


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, capture_output=True, text=True).stdout.split()


def window_titled(title):
    found = xdotool("search", "--onlyvisible", "--name", "^" + re.escape(title) + "$")
    return found[0] if found else None


def answer_box(title):
    box = window_titled(title)
    if box:
        xdotool("windowactivate", "--sync", box, "key", "Return")


def wait_for(condition, timeout, step=0.05):
    end = time.time() + timeout
    while time.time() < end:
        if condition():
            return True
        time.sleep(step)
    return condition()


class Kodalin:
    def __init__(self, build, home):
        self.binary = os.path.join(build, "src", "kodalin")
        self.rtfconv = os.path.join(build, "tools", "rtfconv", "rtfconv")
        self.data = os.path.join(home, "data")
        self.runtime = os.path.join(home, "runtime")
        self.config = os.path.join(home, "config")
        for folder in (self.data, self.runtime, self.config):
            os.makedirs(folder, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.env = dict(os.environ, XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime,
                        QT_QPA_PLATFORM="xcb")
        self.process = None
        self.main_window = None

    @property
    def socket(self):
        return os.path.join(self.runtime, "kodalin.socket")

    def start(self):
        # A killed run leaves its socket; readiness is the new one.
        if os.path.exists(self.socket):
            os.remove(self.socket)
        self.process = subprocess.Popen([self.binary, "--data-dir", self.data], env=self.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.main_window = None

        def ready():
            answer_box("Database Maintaince")
            answer_box("Recover Unsaved Text")  # Enter: restore
            return os.path.exists(self.socket)
        if not wait_for(ready, 60, 0.2):
            raise RuntimeError("Kodalin did not start")

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()

    def quit(self):
        if self.process and self.process.poll() is None:
            self.kill()

    def bar_menu(self, key):
        bar = [w for w in xdotool("search", "--onlyvisible", "--pid", str(self.process.pid))
               if xdotool("getwindowname", w) == ["Kodalin"]]
        xdotool("windowactivate", "--sync", bar[0], "key", "alt+f")
        time.sleep(0.3)
        xdotool("key", key)

    def focus_page(self):
        """Page 1 of the main window has the keyboard focus, cursor at the end."""
        if not self.main_window:
            self.bar_menu("s")  # File, Set-Up Screen
            if not wait_for(lambda: window_titled("Kodalin  "), 10):
                raise RuntimeError("the main window did not open")
            self.main_window = window_titled("Kodalin  ")
            xdotool("windowactivate", "--sync", self.main_window)
            xdotool("mousemove", "--window", self.main_window, "440", "300", "click", "1")
        else:
            xdotool("windowactivate", "--sync", self.main_window)
        xdotool("key", "ctrl+End")

    def text_of(self, path):
        """The plain text of an RTF file, or None when it is missing or damaged."""
        if not os.path.exists(path):
            return None
        done = subprocess.run([self.rtfconv, "--text", path], capture_output=True)
        return done.stdout.decode("utf-8") if done.returncode == 0 else None


def write_rtf(path, lines):
    body = "\\par\n".join(lines)
    with open(path, "w", encoding="ascii") as page:
        page.write("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 DejaVu Sans Mono;}}\\f0\\fs20 "
                   + body + "\\par\n}")


def prove_kills(build, kills, rng, delay):
    home = tempfile.mkdtemp(prefix="kodalin-proof-")
    kodalin = Kodalin(build, home)
    base = ["base line %05d of the page that must never be cut short" % n for n in range(BASE_LINES)]
    write_rtf(os.path.join(kodalin.data, "Tab1.txt"), base)
    for n in range(2, 7):
        write_rtf(os.path.join(kodalin.data, "Tab%d.txt" % n), ["page %d" % n])
    base_text = "\n".join(base)
    page = os.path.join(kodalin.data, "Tab1.txt")
    copy = page + ".recovery"
    last_saved = kodalin.text_of(page)
    damaged, lost_seconds, during_save = 0, [], 0

    for round_ in range(kills):
        kodalin.start()
        kodalin.focus_page()
        typing = rng.uniform(0.5, 9.0)
        save_at = rng.uniform(0.2, typing) if rng.random() < 0.5 else None
        # A kill during a save falls in the seconds the save takes.
        kill_at = save_at + rng.uniform(0.0, 3.5) if save_at is not None else typing
        typed = []  # (token, time it was typed)
        began = time.time()
        saved_asked = False
        while True:
            now = time.time() - began
            if now >= kill_at:
                break
            if save_at is not None and not saved_asked and now >= save_at:
                kodalin.bar_menu("e")  # File, Save Text
                saved_asked = True
                time.sleep(0.1)
                kodalin.focus_page()
                continue
            token = " r%03dw%04d" % (round_, len(typed))
            xdotool("type", "--delay", str(delay), token)
            typed.append((token.strip(), time.time()))
        killed = time.time()
        kodalin.kill()
        during_save += saved_asked

        # Every page is whole and holds at least what was saved before.
        saved = kodalin.text_of(page)
        whole = saved is not None and saved.startswith(base_text) and saved.startswith(last_saved.rstrip("\n"))
        for n in range(2, 7):
            whole = whole and kodalin.text_of(os.path.join(kodalin.data, "Tab%d.txt" % n)) == "page %d" % n
        if not whole:
            damaged += 1
            print("round %d: a page file is damaged or shorter than saved" % round_, file=sys.stderr)
        else:
            last_saved = saved
        # Typing that is neither saved nor in the recovery copy is lost.
        kept = (saved or "") + "\n" + (kodalin.text_of(copy) or "")
        present = [i for i, (token, _) in enumerate(typed) if token in kept]
        last = present[-1] if present else -1
        if last == len(typed) - 1:
            lost_seconds.append(0.0)
        else:
            since = typed[last][1] if last >= 0 else began
            lost_seconds.append(killed - since)
        print("round %3d: typed %3d words, %s, lost %.1f s" % (
            round_, len(typed), "killed while saving" if saved_asked else "killed while typing",
            lost_seconds[-1]), flush=True)
    kodalin.quit()
    return {"kills": kills, "during_save": during_save, "damaged": damaged,
            "lost_max": max(lost_seconds), "lost_median": statistics.median(lost_seconds)}


def write_settings(config):
    folder = os.path.join(config, "Kodalin")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Kodalin.ini"), "w") as ini:
        ini.write("[General]\nErrorOff=False\nUseVB=False\nUseOther=True\n"
                  "OtherProgWin=%s\nOtherProgName=Target\n\n" % TARGET_CAPTION)
        ini.write("[Information]\nErrorOn=False\n\n")
        ini.write("[Preferences]\nAutoOff=True\nAutoOn=False\nISHorizontal=True\nISVertical=False\n"
                  "NotOnTop=False\nOnTopOnOff=True\nEventOn=0\nEventTwo=0\nBackupRem=0\n\n")
        ini.write("[Settings]\nDefaultsWritten=True\nTitle=[Kodalin  Comment/Code and Line Insertion]\n")


def prove_insertions(build, count, rng):
    home = tempfile.mkdtemp(prefix="kodalin-proof-")
    kodalin = Kodalin(build, home)
    write_settings(kodalin.config)
    received = os.path.join(home, "received.txt")
    target = subprocess.Popen([os.path.join(build, "tools", "targetwindow", "targetwindow"),
                               "--caption", TARGET_CAPTION, "--out", received],
                              stdout=subprocess.PIPE, text=True, env=kodalin.env)
    if not target.stdout.readline().startswith("ready"):
        raise RuntimeError("the target did not start")
    kodalin.start()
    exact, failed = 0, 0
    words = ["alpha", "beta", "gamma", "delta", "Dim x As Integer", "On Error GoTo Fail", "SELECT * FROM t;"]
    for n in range(count):
        text = "insertion %04d: %s" % (n, " ".join(rng.choice(words) for _ in range(rng.randint(1, 6))))
        kodalin.focus_page()
        xdotool("key", "ctrl+a", "BackSpace")
        xdotool("type", "--delay", "2", text)
        before = os.path.getsize(received)
        done = subprocess.run([kodalin.binary, "--insert", "1"], env=kodalin.env, capture_output=True, text=True)
        if done.returncode != 0:
            failed += 1
            print("insertion %d failed: %s" % (n, done.stderr.strip()), file=sys.stderr)
            continue
        line = target.stdout.readline()  # "received", then "pasted N" once the target has the text
        while line and not line.startswith("pasted"):
            line = target.stdout.readline()
        with open(received, "rb") as out:
            out.seek(before)
            got = out.read().decode("utf-8", "replace")
        if got == text:
            exact += 1
        else:
            print("insertion %d: sent %r, arrived %r (%s)" % (n, text, got, line.strip()), file=sys.stderr)
        if (n + 1) % 100 == 0:
            print("%d insertions, %d exact" % (n + 1, exact), flush=True)
    kodalin.quit()
    target.kill()
    return {"insertions": count, "exact": exact, "failed": failed}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--kills", type=int, default=100)
    parser.add_argument("--inserts", type=int, default=1000)
    parser.add_argument("--seed", type=int, default=13)
    parser.add_argument("--typing-delay", type=int, default=30)
    options = parser.parse_args()
    options.build = os.path.abspath(options.build)
    rng = random.Random(options.seed)
    results = {}
    if options.kills:
        results.update(prove_kills(options.build, options.kills, rng, options.typing_delay))
    if options.inserts:
        results.update(prove_insertions(options.build, options.inserts, rng))
    print()
    if options.kills:
        results["delay"] = options.typing_delay
        print("SIGKILL at random moments: %(kills)d kills (%(during_save)d with a save under way), "
              "pages lost or truncated: %(damaged)d, typing lost: at most %(lost_max).1f s "
              "(median %(lost_median).1f s) at %(delay)d ms a character" % results)
    if options.inserts:
        print("Insertions of distinct texts: %(exact)d of %(insertions)d arrived exactly "
              "(%(failed)d reported failed)" % results)


if __name__ == "__main__":
    main()
