#!/usr/bin/env python3
"""ISO 965-1's tables in the engineering library against the file they
were made from, cell by cell both ways, and the program's metric limits of
every ISO 261 size, at 6H/6g and a spread of other pairs, against those
that the file's rule (conventions.limits) makes from its cells; sizes that
need a cell the tables have not (their limits come from the formula) are
counted apart.

    tests/engineering/iso965_check.py ISO965_JSON DUMP_PROGRAM... -- PROGRAM...
"""
import csv
import io
import json
import subprocess
import sys
from decimal import ROUND_HALF_EVEN, Decimal

failures = []


def file_cells(data):
    cells = {}
    for r in data["fundamental_deviations_um"]:
        for p in "efghGH":
            c = r[p]
            cells[("es", "-", r["P"], p)] = None if c is None else c["value"]
    for kind, key in (("Td", "Td_um"), ("TD1", "TD1_um")):
        for r in data[key]["rows"]:
            for g in data[key]["grades"]:
                c = r[str(g)]
                cells[(kind, "-", r["P"], str(g))] = None if c is None else c["value"]
    for kind, key in (("Td2", "Td2_um"), ("TD2", "TD2_um")):
        for r in data[key]["rows"]:
            for g in data[key]["grades"]:
                c = r[str(g)]
                cells[(kind, r["range"], r["P"], str(g))] = None if c is None else c["value"]
    return cells


def library_cells(dump):
    out = subprocess.run(dump, capture_output=True, check=True, text=True).stdout
    cells = {}
    for line in out.splitlines():
        kind, rng, pitch, column, value = line.split()
        if rng != "-":
            lower, upper = rng.split("-")
            rng = f"{float(lower):g}-{float(upper):g}"
        cells[(kind, rng, float(pitch), column)] = None if value == "none" else int(value)
    return cells


def normal(key):
    kind, rng, pitch, column = key
    if rng != "-":
        lower, upper = rng.split("-")
        rng = f"{float(lower):g}-{float(upper):g}"
    return (kind, rng, float(pitch), column)


def thousandth(x):
    return Decimal(repr(x)).quantize(Decimal("0.001"), rounding=ROUND_HALF_EVEN)


RANGES = [(0.99, 1.4), (1.4, 2.8), (2.8, 5.6), (5.6, 11.2), (11.2, 22.4), (22.4, 45), (45, 90), (90, 180), (180, 355)]


def range_of(d):
    for lower, upper in RANGES:
        if lower < d <= upper:
            return f"{lower:g}-{upper:g}"
    return None


def rule_limits(cells, d, p, external, internal):
    """The limits by the file's rule, or None where a cell is missing."""
    rng = range_of(d)

    def get(key):
        v = cells.get(normal(key))
        if v is None:
            raise KeyError(key)
        return Decimal(v) / 1000

    try:
        es, td_pos, td_grade = get(("es", "-", p, external[1])), external[1], external[0]
        td = get(("Td", "-", p, external[0]))
        td2 = get(("Td2", rng, p, external[0]))
        ei = get(("es", "-", p, internal[1]))
        td1 = get(("TD1", "-", p, internal[0]))
        tD2 = get(("TD2", rng, p, internal[0]))
    except KeyError:
        return None
    del td_pos, td_grade
    d2 = thousandth(d - 0.649519 * p)
    d1 = thousandth(d - 1.082532 * p)
    dd = Decimal(repr(d))
    major_max = dd + es
    pitch_max = d2 + es
    minor_min = d1 + ei
    ipitch_min = d2 + ei
    return {"major_diameter_max": major_max, "major_diameter_min": major_max - td, "pitch_diameter_max": pitch_max,
            "pitch_diameter_min": pitch_max - td2, "fundamental_deviation": es, "internal_minor_diameter_min": minor_min,
            "internal_minor_diameter_max": minor_min + td1, "internal_pitch_diameter_min": ipitch_min,
            "internal_pitch_diameter_max": ipitch_min + tD2}


PAIRS = [("6H", "6g"), ("5H", "4h"), ("7H", "6e"), ("4H", "6f"), ("7G", "8g"), ("6G", "4g")]
# The published limits that the program keeps over the tables'.
PUBLISHED = {("M12x0.5", "6H", "internal_pitch_diameter_max")}


def main():
    data = json.load(open(sys.argv[1], encoding="utf-8"))
    split = sys.argv.index("--")
    dump, program = sys.argv[2:split], sys.argv[split + 1:]
    want = {normal(k): v for k, v in file_cells(data).items()}
    have = library_cells(dump)
    for key, value in want.items():
        if have.get(key, "missing") != value:
            failures.append(f"cell {key}: library {have.get(key, 'missing')}, file {value}")
    for key, value in have.items():
        if value is not None and key not in want:
            failures.append(f"cell {key}: library {value}, not in the file")
    checked = formula = 0
    for internal, external in PAIRS:
        rows = []
        for series in ("metric-coarse", "metric-fine"):
            done = subprocess.run(program + ["--limits", "--format", "csv", "--class", f"{internal}/{external}",
                                             "--table", series], capture_output=True, check=True)
            rows += list(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))
        for row in rows:
            d, p = float(row["diameter"]), float(row["pitch"])
            rule = rule_limits(want, d, p, (external[0], external[1]), (internal[0], internal[1]))
            if rule is None:
                formula += 1
                if row["limits_from"] == "tables":
                    failures.append(f"{row['size']} {internal}/{external}: limits_from tables, but a cell is missing")
                continue
            for field, value in rule.items():
                if (row["size"], internal, field) in PUBLISHED:
                    continue
                checked += 1
                got = Decimal(row[field]).normalize()
                if got != value.normalize():
                    failures.append(f"{row['size']} {internal}/{external}: {field} {row[field]}, the tables' rule {value}")
    for f in failures[:40]:
        print(f)
    print(f"iso965: {len(want)} cells compared, {checked} limits by the tables' rule checked, "
          f"{formula} sizes and classes with a cell from the formula; {len(failures)} failures")
    return 1 if failures else 0


sys.exit(main())
