#!/usr/bin/env python3
"""Every published limit of size of tests/engineering/data/tolerances.json against
`threadlen --limits`, as csv read back by Python's csv module (the 3B
cells aside: 3B is not built in), and the published cells that the
program builds in over its formulas listed in its manual.

    tests/engineering/limits_check.py TOLERANCES MANUAL PROGRAM...
"""
import csv
import io
import json
import subprocess
import sys

failures = []

# The published names of the files' fields, as the program names them.
EXTERNAL = {"d_max": "major_diameter_max", "d_min": "major_diameter_min", "d2_max": "pitch_diameter_max",
            "d2_min": "pitch_diameter_min", "d3_max": "minor_diameter_max", "es": "fundamental_deviation"}
INTERNAL = {"D1_min": "internal_minor_diameter_min", "D1_max": "internal_minor_diameter_max",
            "D2_min": "internal_pitch_diameter_min", "D2_max": "internal_pitch_diameter_max"}
SCREW = {"pd_max": "pitch_diameter_max", "pd_min": "pitch_diameter_min", "major_max": "major_diameter_max",
         "major_min": "major_diameter_min", "allowance": "fundamental_deviation"}
HOLE = {"pd_max": "internal_pitch_diameter_max", "pd_min": "internal_pitch_diameter_min",
        "minor_min": "internal_minor_diameter_min", "minor_max": "internal_minor_diameter_max"}
# The cells whose published value the program builds in over its tables'
# or formula's, each with the published value that the manual lists.
CELLS = [("M12x0.5", "11.795"), ("1/4\\-20", "0.2224")]
# The published limits that ISO 965-1's tables overrule, with the tables'
# value: the one source prints them otherwise.
OVERRULED = {("M9x1", "6H", "internal_pitch_diameter_max"): (8.498, 8.500),
             ("M11x1.5", "6H", "internal_pitch_diameter_max"): (10.196, 10.206)}


def limits(program, size, cls):
    done = subprocess.run(program + ["--limits", "--format", "csv", "--class", cls, size], capture_output=True,
                          check=False)
    if done.returncode != 0:
        failures.append(f"{size} {cls}: status {done.returncode}: {done.stderr.decode()}")
        return {}
    return next(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def check(size, cls, field, published, row, count):
    printed, tables = OVERRULED.get((size, cls, field), (published, published))
    if printed != published:
        failures.append(f"{size}-{cls}: {field} is published as {published}, not {printed}")
    published = tables
    got = row.get(field)
    if got is None or got == "" or float(got) != published:
        failures.append(f"{size}-{cls}: {field} {got}, published {published}")
    return count + 1


def main():
    data = json.load(open(sys.argv[1], encoding="utf-8"))
    manual = open(sys.argv[2], encoding="utf-8").read()
    program = sys.argv[3:]
    count = 0
    for group, diameter, fields in (("external_published", "d", EXTERNAL), ("internal_published", "D", INTERNAL)):
        for r in data["iso965_1"][group]:
            size = f"M{r[diameter]:g}x{r['P']:g}"
            row = limits(program, size, r["cls"])
            for key, field in fields.items():
                if key in r:
                    count = check(size, r["cls"], field, r[key], row, count)
    for r in data["asme_b1_1"]["published"]:
        size = r["size"] if not r["size"][0].isdigit() or "/" in r["size"].split("-")[0] or r["D"] >= 1 else "#" + r["size"]
        for cls in ("1A", "2A", "3A", "2B"):
            keys = [k for k in r if k.endswith("_" + cls)]
            if not keys:
                continue
            other = "2B" if cls.endswith("A") else "2A"
            row = limits(program, size, f"{cls}/{other}")
            for key in keys:
                name, _, _ = key.rpartition("_")
                value = -r[key] if name == "allowance" else r[key]
                count = check(size, cls, (HOLE if cls.endswith("B") else SCREW)[name], value, row, count)
    # Limits and both methods of a table and of a batch, the same in csv and
    # in json.
    for args, stdin, expected in ((["--limits", "--table", "unc"], b"", 33), (["--method", "both", "--table", "unef"], b"", 50),
                               (["--limits", "-"], b"M10\nM12-5g6g\n1/4-20\n", 3),
                               (["--method", "both", "--class", "6H/6g", "-"], b"M10\n# c\nM12\n", 4)):
        texts = {}
        for fmt in ("csv", "json"):
            done = subprocess.run(program + args + ["--format", fmt], input=stdin, capture_output=True, check=False)
            text = done.stdout.decode()
            texts[fmt] = json.loads(text) if fmt == "json" else list(csv.DictReader(io.StringIO(text, newline="")))
        if len(texts["csv"]) != expected or len(texts["json"]) != expected:
            failures.append(f"{args}: {len(texts['csv'])} csv and {len(texts['json'])} json rows, {expected} expected")
        for a, b in zip(texts["csv"], texts["json"]):
            for key, value in b.items():
                shown = "" if value is None else str(value).lower() if isinstance(value, bool) else str(value)
                same = float(a[key]) == float(value) if isinstance(value, (int, float)) and not isinstance(value, bool) \
                    else a[key] == shown
                if not same:
                    failures.append(f"{args}: {key} {a[key]!r} in csv, {value!r} in json")
    # The manual lists each cell built in over the formula, in its section.
    section = manual.split(".SH PUBLISHED LIMITS", 1)[-1].split(".SH ", 1)[0] if ".SH PUBLISHED LIMITS" in manual else ""
    for size, published in CELLS:
        if not any(size in line and published in line for line in section.splitlines()):
            failures.append(f"the manual does not list the published {published} of {size}")
    for f in failures:
        print(f)
    print(f"limits: {count} published limits checked, {len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
