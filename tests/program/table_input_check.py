#!/usr/bin/env python3
"""A drawing's thread table as --input csv against the same command lines:
each row, with its own screw, hole, length, load and the rest, gives in
every column that both print the cell that its command line gives (csv,
read back by Python's parser); a spreadsheet's export (a byte order mark,
CR LF, quoted cells) reads as it is; the header's errors are usage errors,
a bad cell that row's error.

    tests/program/table_input_check.py PROGRAM...
"""
import csv
import io
import subprocess
import sys

COLUMNS = ["Size", "screw", "HOLE", "length", "load", "safety", "class", "method", "tap", "shear_ratio"]
ROWS = [
    ["M8x1.25-6H", "8.8", "S235JR", "12mm", "20kN", "2", "", "", "", ""],
    ["1/4-20", "sae5", "ASTM A48 Class 30", "0.5in", "1000lbf", "", "", "", "", ""],
    ["M10 x 1,25", "A2-70", "GG25", "15", "", "", "", "vdi2230", "", ""],
    ["M12", "10.9", "6082-T6", "", "30kN", "1.5", "6H/6g", "", "C", ""],
    ["3/8-16 UNC-2B", "sae8", "", "0.6in", "", "", "", "all", "bottoming", ""],
    ["M20x1.5", "12.9", "250", "30mm", "", "", "", "vdi2230-2003", "", "1.1/0.6"],
]
OPTION = {"screw": "--screw", "HOLE": "--hole", "length": "--length", "load": "--load", "safety": "--safety",
          "class": "--class", "method": "--method", "tap": "--tap", "shear_ratio": "--shear-ratio"}

failures = []


def run(args, stdin=b""):
    return subprocess.run(args, input=stdin, capture_output=True, check=False)


def records(text):
    return list(csv.DictReader(io.StringIO(text, newline="")))


def main():
    program = sys.argv[1:]
    table = io.StringIO(newline="")
    w = csv.writer(table, lineterminator="\r\n")
    w.writerow(COLUMNS)
    for row in ROWS:
        w.writerow(row)
    w.writerow([""] * len(COLUMNS))
    data = ("\ufeff" + table.getvalue()).encode()
    done = run(program + ["--input", "csv", "--format", "csv", "-"], data)
    if done.returncode not in (0, 3):
        failures.append(f"the table: status {done.returncode}: {done.stderr.decode()}")
    got = records(done.stdout.decode())
    at = 0
    for row in ROWS:
        args = []
        for name, cell in zip(COLUMNS[1:], row[1:]):
            if cell:
                args += [OPTION[name], cell]
        if row[COLUMNS.index("tap")]:
            args.append("--blind")
        alone = run(program + ["--format", "csv"] + args + [row[0]])
        want = records(alone.stdout.decode())
        if alone.returncode not in (0, 3) or not want:
            failures.append(f"{row}: the command line's status {alone.returncode}: {alone.stderr.decode()}")
            continue
        for expected in want:
            if at >= len(got):
                failures.append(f"{row}: no row")
                break
            mine = got[at]
            at += 1
            if mine["error"]:
                failures.append(f"{row}: {mine['error']}")
            for key in expected.keys() & mine.keys():
                if key not in ("input",) and expected[key] != mine[key]:
                    failures.append(f"{row[0]} ({expected.get('method', '')}): {key} {mine[key]!r}, "
                                    f"the command line's {expected[key]!r}")
    if at != len(got):
        failures.append(f"{len(got)} rows, the command lines' {at}")
    # The header's errors are usage errors; a bad cell is its row's error.
    for header, message in (("size,colour\n", "no such column"), ("screw\n", "a table needs a size column"),
                            ("", "a table begins with its header")):
        bad = run(program + ["--input", "csv", "-"], header.encode())
        if bad.returncode != 2 or message not in bad.stderr.decode() or bad.stdout:
            failures.append(f"header {header!r}: status {bad.returncode}, {bad.stderr.decode()!r}")
    bad = run(program + ["--input", "csv", "--format", "csv", "-"], b"size,length\nM10,10 parsecs\nM12,\n")
    rows = records(bad.stdout.decode())
    if bad.returncode != 1 or len(rows) != 2 or not rows[0]["error"].startswith("not a length") or rows[1]["error"]:
        failures.append(f"a bad cell: status {bad.returncode}, {rows}, {bad.stderr.decode()!r}")
    for f in failures:
        print(f)
    print(f"table input: {len(ROWS)} rows, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
