#!/usr/bin/env python3
"""The built-in series against the standards' tables, read back by real
parsers: the materials' strengths, and every size of the eight series (ISO 261 to M300, ASME B1.1's
UNC, UNF, UNEF and its constant-pitch 8-UN, 12-UN and 16-UN) from
`threadlen --table SERIES` as json and as csv, their tensile stress areas
against ISO 898-1 and ASME B1.1 as published, and every metric size
against the dialogue's own results.

    tests/engineering/series_check.py THREADS TABLES PROGRAM...

THREADS is tests/engineering/data/threads.json, TABLES tests/engineering/data/tables.json;
PROGRAM... the command that runs the program (a cross build's emulator in
front).
"""
import csv
import io
import json
import subprocess
import sys
from decimal import Decimal, ROUND_HALF_EVEN

failures = []


def fail(message):
    failures.append(message)


def run(program, args, stdin=""):
    done = subprocess.run(program + args, input=stdin.encode(), capture_output=True, check=False)
    if done.returncode != 0:
        fail(f"{' '.join(args)}: status {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode()


def table(program, series):
    """The table as json and as csv, which must hold the same texts."""
    rows = json.loads(run(program, ["--table", series, "--format", "json"]))
    text = run(program, ["--table", series, "--format", "csv"])
    records = list(csv.DictReader(io.StringIO(text, newline="")))
    if len(records) != len(rows):
        fail(f"{series}: {len(rows)} json rows, {len(records)} csv rows")
    for row, record in zip(rows, records):
        for key, value in row.items():
            shown = "" if value is None else str(value).lower() if isinstance(value, bool) else str(value)
            if isinstance(value, (int, float)) and not isinstance(value, bool):
                same = float(record[key]) == float(value)
            else:
                same = record[key] == shown
            if not same:
                fail(f"{series} {row['size']}: {key} is {value!r} in json, {record[key]!r} in csv")
    return rows


def rounded_like(value, published):
    """The value rounded to the decimals that the published text has."""
    places = Decimal(published).as_tuple().exponent
    return Decimal(repr(value)).quantize(Decimal(1).scaleb(places), rounding=ROUND_HALF_EVEN)


def last_digit_off(value, published):
    places = Decimal(published).as_tuple().exponent
    return abs(rounded_like(value, published) - Decimal(published)) / Decimal(1).scaleb(places)


def check_metric(program, data, tables):
    coarse = table(program, "metric-coarse")
    fine = table(program, "metric-fine")
    iso261 = data["iso261_metric"] + tables_named(tables, "iso261_M70_M300")["rows"]
    want_coarse = [(m["d_mm"], m["coarse_pitch_mm"]) for m in iso261 if m["coarse_pitch_mm"]]
    want_fine = [(m["d_mm"], p) for m in iso261 for p in m["fine_pitches_mm"]]
    got_coarse = [(r["diameter"], r["pitch"]) for r in coarse]
    got_fine = [(r["diameter"], r["pitch"]) for r in fine]
    if got_coarse != want_coarse:
        fail(f"metric-coarse: {got_coarse} is not ISO 261's {want_coarse}")
    if got_fine != want_fine:
        fail(f"metric-fine: {got_fine} is not ISO 261's {want_fine}")
    rows = {r["size"]: r for r in coarse + fine}
    # ISO 898-1's coarse areas as published, to their printed precision.
    for entry in data["iso898_1_stress_area_mm2"]["coarse"]:
        size = f"M{entry['d_mm']:g}x{entry['P_mm']:g}"
        row = rows.get(size)
        if row is None:
            fail(f"{size}: not in the table")
        elif rounded_like(row["tensile_area"], entry["As_nom_published_mm2"]) != Decimal(entry["As_nom_published_mm2"]):
            fail(f"{size}: tensile area {row['tensile_area']}, ISO 898-1 {entry['As_nom_published_mm2']}")
    # Every area against the formula of ISO 898-1, as the program computes it.
    for row in coarse + fine:
        d = row["diameter"] - row["pitch"] * 0.938194
        if row["tensile_area"] != d * d * 0.78539816339745:
            fail(f"{row['size']}: tensile area {row['tensile_area']} is not the formula's")
    return coarse + fine


def tables_named(tables, name):
    return next(t for t in tables["tables"] if t["name"] == name)


def inches(size):
    """ "1-1/16" as 1.0625."""
    whole, _, fraction = size.rpartition("-") if "/" in size else (size, "", "")
    if "/" not in size:
        return float(size)
    num, den = fraction.split("/")
    return (int(whole) if whole else 0) + int(num) / int(den)


def unified_area(row):
    """ASME B1.1's tensile stress area, as the program computes it."""
    d = row["diameter"] - 0.9743 / row["tpi"]
    return 0.7854 * (d * d)


def check_constant_pitch(program, data, tables):
    """8-UN, 12-UN and 16-UN: the sizes of the tables, their areas by the
    formula, and 8-UN's published areas within one in the last digit but
    for 1-5/8-8, which the sources dispute (the formula's 1.7747)."""
    listed = {r["series"]: r for r in tables_named(tables, "asme_b1_1_constant_pitch_series")["rows"]}
    published = {u["size"]: u.get("As_published_in2") for u in data["asme_b1_1_unified"]["8UN"]}
    count = 0
    for tpi in (8, 12, 16):
        rows = table(program, f"{tpi}un")
        count += len(rows)
        want = [(size, inches(size), tpi) for size in listed[f"{tpi}-UN"]["sizes"]]
        got = [(r["size"].rsplit("-", 1)[0], r["diameter"], r["tpi"]) for r in rows]
        if got != want:
            fail(f"{tpi}un: {got} is not ASME B1.1's {want}")
        for row in rows:
            if row["size"] != f"{row['size'].rsplit('-', 1)[0]}-{tpi} UN" or row["series"] != f"{tpi}un":
                fail(f"{tpi}un: {row['size']} named so, in {row['series']}")
            if row["tensile_area"] != unified_area(row):
                fail(f"{row['size']}: tensile area {row['tensile_area']} is not the formula's")
            size = row["size"].rsplit("-", 1)[0]
            if tpi == 8 and published.get(size) and size != "1-5/8":
                if last_digit_off(row["tensile_area"], published[size]) > 1:
                    fail(f"{row['size']}: tensile area {row['tensile_area']}, published {published[size]}")
    if rounded_like(unified_area({"diameter": 1.625, "tpi": 8}), "1.7747") != Decimal("1.7747"):
        fail("1-5/8-8 UN: the formula's area is not 1.7747")
    return count


def names_by_rule(designation, group):
    """A row's names: its designation without the part in parentheses, each
    alternative of a slash, an alloy without its prefix, a copper alloy's
    chemical name (from the parentheses) with and without its temper."""
    import re
    chemical = re.search(r"\((\w+)\)", designation)
    plain = re.sub(r"\s*\([^)]*\)", "", designation).strip()
    first, *others = plain.split("/")
    names = [first] + [first.rsplit("-", 1)[0] + "-" + o for o in others]
    if group == "copper alloy":
        base, temper = plain.split(" ")
        names += [base, chemical.group(1), chemical.group(1) + " " + temper]
    names += [n[len("EN AW-"):] for n in names if n.startswith("EN AW-")]
    return names


def check_materials(program, tables):
    """Every material that the program names, with its strength in its
    standard's unit, is a row of the table, and every row that it should
    have is there: those whose strength was read, and the copper alloys."""
    listed = {}
    lines = run(program, ["--list-materials"]).replace("\r\n", "\n").splitlines()
    for line in lines[1:]:
        name, strength, proof, _, _, whose, standard, band = [f for f in line.split("  ") if f][:8]
        listed.setdefault(name.strip(), []).append((strength.strip(), whose.strip(), band.strip(), proof.strip()))
    rows = tables_named(tables, "materials_min_tensile_strength")["rows"]
    wanted = 0
    for row in rows:
        status = row.get("status_by_field", {}).get("Rm_min_MPa", row["status"])
        if status != "V" and row["group"] != "copper alloy":
            if any(n in listed for n in names_by_rule(row["designation"], row["group"])
                   if not n.startswith("6061")):
                fail(f"{row['designation']}: built in, though its value was not read")
            continue
        wanted += 1
        ksi = row["standard"].startswith("ASTM")
        value = f"{row['Rm_min_ksi'] if ksi else row['Rm_min_MPa']:g} {'ksi' if ksi else 'MPa'}"
        screw = row["group"] in ("stainless screw", "inch bolt", "socket head cap screw")
        for name in names_by_rule(row["designation"], row["group"]):
            entries = listed.get(name, [])
            if not any(e[0] == value and e[1] == ("screw" if screw else "hole") for e in entries):
                fail(f"{row['designation']}: {name} is not listed with {value}: {entries}")
            # A proof stress is the table's, or none where it has none.
            proof = f"{row['proof_ksi']:g} ksi" if "proof_ksi" in row else "-"
            if not any(e[0] == value and e[3] == proof for e in entries):
                fail(f"{row['designation']}: {name} is not listed with the proof {proof}: {entries}")
    return wanted


def check_unified(program, data):
    off_by_one = []
    for series in ("UNC", "UNF", "UNEF"):
        rows = table(program, series.lower())
        want = [(u["size"], u["basic_major_in"], u["tpi"]) for u in data["asme_b1_1_unified"][series]]
        got = [(r["size"].rsplit(" ", 1)[0].rsplit("-", 1)[0], r["diameter"], r["tpi"]) for r in rows]
        if got != want:
            fail(f"{series}: {got} is not ASME B1.1's {want}")
        for row, entry in zip(rows, data["asme_b1_1_unified"][series]):
            if row["size"] != f"{entry['size']}-{entry['tpi']:g} {series}":
                fail(f"{series}: {row['size']} named so")
            if row["tensile_area"] != unified_area(row):
                fail(f"{row['size']}: tensile area {row['tensile_area']} is not the formula's")
            off = last_digit_off(row["tensile_area"], entry["As_published_in2"])
            if off > 1:
                fail(f"{row['size']}: tensile area {row['tensile_area']}, ASME B1.1 {entry['As_published_in2']}")
            elif off == 1:
                off_by_one.append(row["size"])
    print("unified sizes whose published area is one off in the last digit:", ", ".join(off_by_one))
    return off_by_one


def check_dialogue(program, metric_rows):
    """Every metric size as the dialogue prints it, to the last digit."""
    for row in metric_rows:
        d, p = row["diameter"], row["pitch"]
        out = run(program, [], f"m{d:g}\n{p:g}\n").replace("\r\n", "\n")
        wanted = [
            f"Pitch circle diameter of thread = {row['pitch_diameter']:.4f} mm",
            f"Screw thread tensile area = {row['tensile_area']:.4f} mm^2",
            f"Thread shear area = {row['shear_area']:.4f} mm^2",
            f"Length of thread engagement = {row['engagement']:.4f} mm",
            f"  or {row['threads']:.4f} threads",
        ]
        for line in wanted:
            if line not in out.split("\n"):
                fail(f"{row['size']}: the dialogue does not print {line!r}")


def main():
    data = json.load(open(sys.argv[1], encoding="utf-8"))
    tables = json.load(open(sys.argv[2], encoding="utf-8"))
    program = sys.argv[3:]
    metric_rows = check_metric(program, data, tables)
    off_by_one = check_unified(program, data)
    constant_pitch = check_constant_pitch(program, data, tables)
    materials = check_materials(program, tables)
    check_dialogue(program, metric_rows)
    # ASME B1.1's formula misses these published values by one in the last
    # digit (the tables round the pitch diameter first): these and no others.
    known = ["#1-64 UNC", "#3-48 UNC", "#4-40 UNC", "#2-64 UNF", "#4-48 UNF", "#5-44 UNF", "#6-40 UNF",
             "#8-36 UNF", "5/16-24 UNF", "1/2-20 UNF"]
    if off_by_one != known:
        fail(f"one off in the last digit: {off_by_one}, expected {known}")
    for f in failures:
        print(f)
    print(f"series: {len(metric_rows)} metric sizes, the unified series, {constant_pitch} constant-pitch"
          f" sizes and {materials} material rows checked, {len(failures)} failures")
    sys.exit(1 if failures else 0)


main()
