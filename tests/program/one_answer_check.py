#!/usr/bin/env python3
"""One answer whichever way a size comes: each designation given alone as
an argument, in a list of arguments with the others, and as a line of a
batch, under several sets of options, gives the same cell in every column
that both print (csv, read back by Python's parser).

    tests/program/one_answer_check.py PROGRAM...
"""
import csv
import io
import subprocess
import sys

FORMS = ["M10", "m10x1.25", "M10 x 1,25", "M10.5x0.8", "M72x2", "M8x1.25-6H", "M10-6g", "M12x1.5-5H6H/4h",
         "1/4-20", "1/4\"-20", "1/4-20UNC", "1/4-28 UNF", "#10-32", "No.10-32", "10-24", "1-8", "1-1/2-6",
         "2-4 1/2", "0.25-20", "1/4", "1/4 UNF", "1/4-24 UN", "1-1/8-8 UN", "1/4-20 UNC-2A", "3/8-16 UNC 2B",
         "M3", "M39", "M100x2", "#0-80", "5/16-18"]

OPTIONS = [[], ["--method", "both"], ["--class", "6H/6g"], ["--screw", "800", "--hole", "300"],
           ["--screw", "8.8", "--hole", "S235JR", "--length", "12mm", "--load", "5kN"],
           ["--screw", "800", "--method", "all", "--shear-ratio", "0.8/0.65", "--length", "0.5in"],
           ["--ratio", "2", "--length", "10mm"]]

failures = []


def table(program, args, stdin=None):
    done = subprocess.run(program + ["--format", "csv"] + args, input=stdin, capture_output=True, check=False)
    if done.returncode not in (0, 1, 2, 3):
        failures.append(f"{args}: status {done.returncode}")
    if done.returncode == 2:
        return None
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def same(what, a, b):
    for key in a.keys() & b.keys():
        if a[key] != b[key]:
            failures.append(f"{what}: {key} {a[key]!r} against {b[key]!r}")
            return


def main():
    program = sys.argv[1:]
    compared = 0
    for options in OPTIONS:
        alone = {}
        for form in FORMS:
            rows = table(program, options + [form])
            if rows is not None:
                alone[form] = rows
        listed = table(program, options + list(alone))
        batch = table(program, options + ["-"], ("\n".join(alone) + "\n").encode())
        batch_rows = {}
        for row in batch or []:
            batch_rows.setdefault(row["input"], []).append(row)
        at = 0
        for form, rows in alone.items():
            for i, row in enumerate(rows):
                if listed is not None:
                    same(f"{options} {form} in a list", row, listed[at + i])
                got = batch_rows.get(form, [])
                if i >= len(got):
                    failures.append(f"{options} {form}: no batch row {i}")
                    continue
                if got[i]["error"]:
                    failures.append(f"{options} {form}: batch error {got[i]['error']}")
                same(f"{options} {form} in a batch", row, got[i])
                compared += 1
            at += len(rows)
    for f in failures:
        print(f)
    print(f"one answer: {compared} rows compared, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
