#!/usr/bin/env python3
"""A batch of 10,000 mixed lines read back by Python's csv and json modules:
exactly one row for each line that is neither blank nor a comment, in
order, with its line number and its text; sizes answered, other lines with
their error and no result.

    tests/program/batch_check.py PROGRAM...
"""
import csv
import io
import json
import random
import subprocess
import sys

SIZES = ["M10", "M12x1.25", "1/4-20", "#10-32", "10-24", "M10 x 1,25", "1/4-20 UNC-2A", "2-8", "M72x2",
         "No. 6-32", "3/8-16 UNC 2B"]
OTHERS = ["bogus", "M10y", "10-20", "M72", "UNC", "1/4-20 UNF", "\x1b[2J", "caf\xe9"]


def lines(count, seed=2026):
    rnd = random.Random(seed)
    out = []
    for _ in range(count):
        kind = rnd.random()
        if kind < 0.1:
            out.append(rnd.choice(["", "   ", "\t"]))
        elif kind < 0.2:
            out.append(rnd.choice(["# a comment", "#", "  # indented"]))
        elif kind < 0.3:
            out.append(rnd.choice(OTHERS))
        else:
            out.append(rnd.choice(SIZES))
    out[5000] = "M" + "1" * 5000  # too long
    return out


def main():
    program = sys.argv[1:]
    given = lines(10000)
    data = "".join(line + ("\r\n" if i % 7 == 0 else "\n") for i, line in enumerate(given)).encode("latin-1")
    wanted = [(i + 1, line) for i, line in enumerate(given)
              if line.strip() and not (line.strip().startswith("#") and line.strip()[1:2] in ("", " ", "\t"))]
    failures = []
    for fmt in ("csv", "json"):
        done = subprocess.run(program + ["--format", fmt, "-"], input=data, capture_output=True, check=False)
        if done.returncode != 1:
            failures.append(f"{fmt}: status {done.returncode}, expected 1 (some lines are no size)")
        text = done.stdout.decode("utf-8", errors="surrogateescape")
        rows = list(csv.DictReader(io.StringIO(text, newline=""))) if fmt == "csv" else json.loads(text)
        if len(rows) != len(wanted):
            failures.append(f"{fmt}: {len(rows)} rows for {len(wanted)} lines")
        for row, (number, line) in zip(rows, wanted):
            if int(row["line"]) != number:
                failures.append(f"{fmt}: row of line {row['line']} where line {number} was")
                break
            too_long = len(line) > 4096
            want_input = "" if too_long else line
            got_input = row["input"]
            if fmt == "json":
                want_input = want_input.encode("latin-1").decode("utf-8", errors="replace")
            else:
                got_input = got_input.encode("utf-8", errors="surrogateescape").decode("latin-1")
            if got_input != want_input:
                failures.append(f"{fmt}: line {number}: input {got_input!r}, given {want_input!r}")
            answered = line in SIZES
            if answered == bool(row["error"]) or answered != bool(row["engagement"]):
                failures.append(f"{fmt}: line {number} {line!r}: error {row['error']!r}, engagement {row['engagement']!r}")
        errors = done.stderr.decode("utf-8", errors="replace").splitlines()
        bad = sum(1 for _, line in wanted if line not in SIZES)
        if len(errors) != bad:
            failures.append(f"{fmt}: {len(errors)} messages for {bad} lines that are no size")
    for f in failures[:20]:
        print(f)
    print(f"batch: {len(given)} lines, {len(wanted)} rows expected, {len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
