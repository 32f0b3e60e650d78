#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes six rich-edit style pages of about 1 MiB each and a snippet database
of 100 000 records (code of 1 to 4 KiB) into a folder, for the start-up
benchmark; with --empty, six empty pages and a database of three records.

    makedata.py FOLDER [--empty]"""
import os
import random
import sqlite3
import sys

folder = sys.argv[1]
empty = "--empty" in sys.argv[2:]
random.seed(7)
words = "the quick brown fox jumps over lazy dog function return value error handler loop".split()

for page in range(1, 7):
    if empty:
        with open(os.path.join(folder, "Tab%d.txt" % page), "w", encoding="latin-1") as f:
            f.write(r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}\viewkind4\uc1\pard\f0\fs20 \par" "\n}")
        continue
    parts = [r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New;}}"
             r"{\colortbl ;\red255\green0\blue0;}\viewkind4\uc1\pard\f0\fs20 "]
    size = 0
    n = 0
    while size < 1024 * 1024:
        line = " ".join(random.choice(words) for _ in range(12))
        if n % 7 == 0:
            line = r"{\b " + line + r"}"
        elif n % 11 == 0:
            line = r"\f1\fs18 " + line + r"\f0\fs20"
        elif n % 13 == 0:
            line = r"\cf1 Gr\'f6\'dfe " + line + r"\cf0"
        parts.append(line + r"\par" + "\n")
        size += len(line) + 6
        n += 1
    parts.append("}")
    with open(os.path.join(folder, "Tab%d.txt" % page), "w", encoding="latin-1") as f:
        f.write("".join(parts))

# Written under another name first: a run cut short leaves no database that
# looks finished.
db = os.path.join(folder, "kodalin.mdb")
part = db + ".part"
if os.path.exists(part):
    os.remove(part)
con = sqlite3.connect(part)
con.execute("PRAGMA journal_mode=DELETE")
con.execute("CREATE TABLE Code (ID INTEGER PRIMARY KEY, Function1 TEXT, Function2 TEXT, Function3 TEXT, "
            "Function4 TEXT, Location TEXT, ProgramCode TEXT)")
rows = []
for i in range(3 if empty else 100000):
    code = "\n".join(" ".join(random.choice(words) for _ in range(8)) for _ in range(random.randint(20, 80)))
    rows.append(("Function %d" % (i % 50), "Group %d" % (i % 7), "Snippet %d" % i, "", "", code))
con.executemany("INSERT INTO Code (Function1, Function2, Function3, Function4, Location, ProgramCode) "
                "VALUES (?, ?, ?, ?, ?, ?)", rows)
con.commit()
con.close()
os.replace(part, db)
