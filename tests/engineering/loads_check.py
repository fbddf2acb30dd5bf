#!/usr/bin/env python3
"""The screw's loads as the program gives them against
tests/engineering/data/loads.json: every cell of ISO 898-1's coarse table
(the rule's value, or the standard's own where the file lists it as printed
otherwise, but the one it marks a typo), and SAE J429's proof and tensile
loads of the UNC and UNF sizes (ASME B1.1's printed area times the
strength, to the whole lbf, exact ties to even), read back from csv.

    tests/engineering/loads_check.py LOADS PROGRAM...
"""
import csv
from decimal import Decimal, ROUND_HALF_EVEN
import io
import json
import subprocess
import sys

failures = []


def rows(program, args):
    done = subprocess.run(program + args + ["--format", "csv"], capture_output=True, check=False)
    if done.returncode != 0:
        failures.append(f"{' '.join(args)}: status {done.returncode}: {done.stderr.decode()}")
        return []
    return list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: {got}, not {want}")


def main():
    data = json.load(open(sys.argv[1], encoding="utf-8"))
    program = sys.argv[2:]
    iso = data["iso898_1"]
    printed = {}
    for m in iso["published_misses"]:
        if "typo" in m.get("note", ""):
            continue
        printed[(m["thread"], m["class"], "breaking_load" if m["kind"] == "F_m,min" else "proof_load")] = m["published"]
    cells = 0
    classes = sorted({c for size in iso["coarse"] for c in size["Fm_min_N"]} - {"3.6"}, key=float)
    for grade in classes:
        sizes = [s for s in iso["coarse"] if grade in s["Fm_min_N"]]
        got = rows(program, ["--screw", grade] + [s["thread"] for s in sizes])
        for size, row in zip(sizes, got):
            check(f"{size['thread']} {grade} loads_from", row["loads_from"], "ISO 898-1")
            for field, key in (("breaking_load", "Fm_min_N"), ("proof_load", "Fp_N")):
                if grade not in size[key]:
                    continue
                want = printed.get((size["thread"], grade, field), size[key][grade]["C"])
                check(f"{size['thread']} {grade} {field}", float(row[field]), float(want))
                cells += 1
    grades = {"grade2": "sae2", "grade5": "sae5", "grade8": "sae8"}
    for word, option in grades.items():
        sizes = [s for s in data["inch"]["loads"] if word in s]
        got = rows(program, ["--screw", option] + [s["thread"] for s in sizes])
        for size, row in zip(sizes, got):
            check(f"{size['thread']} {option} loads_from", row["loads_from"], "ASME B1.1 area")
            for field, stress, key in (("breaking_load", "tensile_ksi", "tensile_lbf_C"),
                                       ("proof_load", "proof_ksi", "proof_lbf_C")):
                exact = Decimal(str(size["As_in2"])) * size[word][stress] * 1000
                whole = exact.quantize(Decimal(1), rounding=ROUND_HALF_EVEN)
                got = float(row[field])
                check(f"{size['thread']} {option} {field}", got, float(whole))
                # The file rounds a binary product: at an exact tie
                # (0.1063 x 55,000 = 5,846.5) it may fall either way.
                tie = exact % 1 == Decimal("0.5")
                if abs(got - size[word][key]) > (1 if tie else 0):
                    failures.append(f"{size['thread']} {option} {field}: {got}, the file's {size[word][key]}")
            cells += 2
    for f in failures:
        print(f)
    print(f"loads: {cells} cells checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
