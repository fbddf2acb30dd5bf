#!/usr/bin/env python3
"""The depths of a blind hole as the program gives them against the worked
examples of tests/engineering/data/blindholes.json: each metric row's full
thread with a form C tap, and the 1/4-20 example with a bottoming tap, read
back from csv; the cylindrical depth to the file's digits, the point and the
depth to it to the two decimals that it gives.

    tests/engineering/blind_check.py BLINDHOLES PROGRAM...
"""
import csv
import io
import json
import subprocess
import sys

failures = []


def row(program, args):
    done = subprocess.run(program + args + ["--format", "csv"], capture_output=True, check=False)
    if done.returncode != 0:
        failures.append(f"{' '.join(args)}: status {done.returncode}: {done.stderr.decode()}")
        return {}
    return next(csv.DictReader(io.StringIO(done.stdout.decode(), newline="")))


def near(what, got, want, places):
    if abs(float(got) - want) > 0.5 * 10 ** -places + 1e-12:
        failures.append(f"{what}: {got}, not {want}")


def main():
    data = json.load(open(sys.argv[1], encoding="utf-8"))["worked_examples_C"]
    program = sys.argv[2:]
    for w in data["rows"]:
        got = row(program, ["--blind", "--length", f"{w['full_thread_depth']}mm", w["thread"]])
        if not got:
            continue
        near(f"{w['thread']} tap drill", got["tap_drill_diameter"], w["tap_drill_ISO2306"], 3)
        near(f"{w['thread']} drill depth", got["drill_depth"], w["cyl_depth_formC_plus_1P"], 6)
        near(f"{w['thread']} point", got["drill_point"], w["point_118_C"], 2)
        near(f"{w['thread']} depth to the point", got["depth_to_point"], w["depth_to_tip_formC"], 2)
    inch = data["inch"]
    got = row(program, ["--blind", "--tap", "bottoming", "--length", f"{inch['full_thread_in']}in", inch["thread"]])
    if got:
        near("1/4-20 drill depth", got["drill_depth"], inch["cyl_depth_in"], 6)
        near("1/4-20 tap drill", got["tap_drill_diameter"], inch["drill_#7_in"], 6)
        near("1/4-20 point", got["drill_point"], inch["point_118_in_C"], 2)
        near("1/4-20 depth to the point", got["depth_to_point"], inch["depth_to_tip_in_C"], 2)
    for f in failures:
        print(f)
    print(f"blind holes: {len(data['rows']) + 1} examples, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
