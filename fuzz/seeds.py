#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets: the documented edge cases.

Run from this folder; the files it writes are kept in the repository.
"""
import hashlib
import os
import struct


def d(x):
    return struct.pack("<d", x)


def f(x):
    return struct.pack("<f", x) + b"\0\0\0\0"


def i16(x):
    return struct.pack("<h", x) + b"\0" * 6


def u32(x):
    return struct.pack("<I", x) + b"\0" * 4


def text(s):
    return s.ljust(8, b"\0")[:8]


PRINT = [
    (d(0.25), b"", b"lf"), (d(4), b"", b"lf"), (d(0.7), b"Pitch", b"lf"), (d(1 / 3), b"", b"lf"),
    (d(1e-10), b"", b"lf"), (d(-1234.5), b"", b"lf"), (d(12345.678), b"", b"lf"),
    (d(1234.5), b"", b"%6.2lf"), (d(0.25), b"", b"lf\n"), (d(0.25), b"", b"\nlf"),
    (d(1.7976931348623157e308), b"", b"lf"), (d(1234), b"", b"lf m2"), (d(12.5), b"", b"lf deg"),
    (d(12500), b"", b"le"), (d(0.00047), b"", b"le"), (d(-3.2e-7), b"", b"le"),
    (d(999.9999999999999), b"", b"le"), (d(5e-324), b"", b"le"), (d(0.0), b"", b"le"),
    (d(float("inf")), b"", b"le"), (d(float("nan")), b"", b"lE"), (d(0.00001234), b"", b"lg"),
    (d(12500), b"", b"x=%le m"), (f(0.1), b"", b"f"), (f(999.99994), b"", b"e"), (f(12500), b"", b"e"),
    (u32(1234567), b"", b"ld"), (u32(4294967295), b"", b"lu"), (i16(-32768), b"", b"d"),
    (i16(1234), b"", b"8d"), (i16(12345), b"", b"hd"), (text(b"A"), b"", b"c"), (text(b"bolt"), b"Name", b"s"),
    (d(1), b"", b"x"), (d(1), b"", b"%d %d"), (d(1), b"", b"%n d"), (d(1), b"", b"%*d"), (d(1), b"", b"%Lf"),
]

VIN = [
    (0.25, b"Basic diameter of screw", b"lf", b"in", b"\n"), (4, b"Basic diameter of screw", b"lf", b"mm", b"abc\n"),
    (20, b"Pitch of screw", b"lf", b"tpi", b"0.5 inch\n"), (0.7, b"Pitch", b"lf", b"mm", b"3/8\n"),
    (0.25, b"D", b"lf", b"in", b"1e-1\n"), (0.25, b"D", b"lf", b"in", b"   .375\n"), (0.25, b"D", b"lf", b"in", b"1,5\n"),
    (0.25, b"D", b"lf", b"in", b"nan\n"), (0.25, b"D", b"lf", b"in", b"1e400\n"), (0.25, b"D", b"lf", b"in", b""),
    (12.9, b"Count", b"d", b"", b"\n"), (-7.8, b"Count", b"d", b"", b"40000\n"),
    (3000000000, b"Limit", b"lu", b"bytes", b"3,000,000,000\n"), (89, b"Go", b"c", b"", b" x\n"),
    (0, b"Name", b"s", b"mm", b"hex bolt\n"), (0, b"Name", b"s", b"", b"a" * 60 + b"\n"),
    (1, b"Size", b"q", b"", b"1\n"), (float("nan"), b"N", b"d", b"", b"1\n"), (1e39, b"F", b"f", b"", b"1\n"),
    (0.1, b"F", b"f", b"", b"2.5\n"), (1000, b"S", b"hd", b"", b"-300\n"), (5, b"Load %d", b"lf", b"%s", b"7\n"),
]

DIALOGUE = [
    b"i\n\n", b"m\n\n", b"M\n\n", b"\n\n\n", b"7\n\n", b"m6\n\n", b"", b"i0.5 inch\n\n", b"i3/8\n\n",
    b"i   .375\n1,5\n", b"i\n0\n", b"m4\n0\n", b"m0\n0\n", b"m0.64952\n1\n", b"m1e200\n1\n", b"m1e400\n",
    b"inan\ninf\n", b"i1e-400\n\n", b"\0\n\n", b"i" + b"9" * 60 + b"\n\n",
]

DECIMAL = [
    b"0", b"-0", b"+2.5", b"10.5", b".5", b"5.", b"1e", b"1e+", b"2e3", b"1.5E-4", b"0.3", b"9007199254740993",
    b"2.4703282292062327e-324", b"2.4703282292062328e-324", b"2.2250738585072011e-308",
    b"1.7976931348623158e308", b"1e400", b"1e-400", b"10.5000000000000000001", b"0." + b"7" * 900,
    b"1" + b"0" * 400 + b"e-400",
]


def write(folder, blobs):
    os.makedirs(folder, exist_ok=True)
    for blob in blobs:
        name = hashlib.sha1(blob).hexdigest()
        with open(os.path.join(folder, name), "wb") as out:
            out.write(blob)


write("corpus/print", [v + label + b"\0" + spec for v, label, spec in PRINT])
write("corpus/vin", [d(x) + label + b"\0" + spec + b"\0" + unit + b"\0" + answer for x, label, spec, unit, answer in VIN])
write("corpus/dialogue", DIALOGUE)
write("corpus/decimal", DECIMAL)
