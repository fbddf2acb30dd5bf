#!/usr/bin/env python3
"""Writes engineering/src/iso965_tables.cpp from ISO 965-1's tables as
tests/engineering/data/iso965_tables.json holds them: each cell's value in
micrometres, or none where the tables have none.

    engineering/iso965_tables.py [JSON] > engineering/src/iso965_tables.cpp
"""
import json
import sys

NONE = "none"


def cell(row, key):
    c = row.get(key)
    return NONE if c is None else str(c["value"])


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "tests/engineering/data/iso965_tables.json"
    data = json.load(open(path))
    out = []
    w = out.append
    w("// ISO 965-1's tables of fundamental deviations and tolerances, in")
    w("// micrometres: written by engineering/iso965_tables.py from")
    w("// tests/engineering/data/iso965_tables.json, which a test holds them to.")
    w("// Cells that the file marks V2 (read in a second-hand transcription) or C")
    w("// (computed by the file's rule where no copy gives one) are taken as given:")
    w("// the manual names them.")
    w('#include "iso965_tables.h"')
    w("")
    w("// The rows as the file has them, one a line.")
    w("// clang-format off")
    w("namespace threadlen::iso965 {")
    w("")
    w("const deviation_row deviation_rows[] = {")
    for r in data["fundamental_deviations_um"]:
        w("    {%s, {%s}}," % (r["P"], ", ".join(cell(r, p) for p in "efghGH")))
    w("};")
    for name, key in (("major_rows", "Td_um"), ("internal_minor_rows", "TD1_um")):
        w("")
        w("const pitch_row %s[] = {" % name)
        for r in data[key]["rows"]:
            w("    {%s, {%s}}," % (r["P"], ", ".join(cell(r, str(g)) for g in data[key]["grades"])))
        w("};")
    for name, key in (("pitch_rows", "Td2_um"), ("internal_pitch_rows", "TD2_um")):
        w("")
        w("const range_row %s[] = {" % name)
        for r in data[key]["rows"]:
            lower, upper = r["range"].split("-")
            w("    {%s, %s, %s, {%s}}," % (lower, upper, r["P"], ", ".join(cell(r, str(g)) for g in data[key]["grades"])))
        w("};")
    w("")
    w("}  // namespace threadlen::iso965")
    w("// clang-format on")
    print("\n".join(out))


main()
