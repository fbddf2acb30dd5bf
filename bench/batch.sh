#!/bin/sh
# A csv batch against its floor: instructions per size (callgrind) and the
# wall time of a batch, the program's and that of bench/floor_batch.c,
# which writes the same bytes with its rows made in advance; both outputs
# are compared first.
#   bench/batch.sh [BUILD_DIR] [LINES]
set -eu
build=${1:-build}
lines=${2:-100000}
program=$build/calc/threadlen
floor=$build/bench/floor_batch
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sizes='M10 1/4-20 M8x1 #10-32_UNF M24 3/8-16 M3 1/2-13_UNC M16x1.5 5/8-11'
for s in $sizes; do echo "$s" | tr _ ' '; done >"$work/distinct"
"$program" --format csv - <"$work/distinct" >"$work/answers"
i=0
while [ $i -lt "$lines" ]; do
    cat "$work/distinct"
    i=$((i + 10))
done >"$work/sizes"
n=$(wc -l <"$work/sizes")

"$program" --format csv - <"$work/sizes" >"$work/program.csv"
"$floor" "$work/answers" <"$work/sizes" >"$work/floor.csv"
cmp -s "$work/program.csv" "$work/floor.csv" || { echo "batch: the floor writes other bytes" >&2; exit 1; }

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$work/sizes" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}
seconds() {
    start=$(date +%s%N)
    "$@" <"$work/sizes" >/dev/null
    echo $(($(date +%s%N) - start))
}
mine=$(instructions "$program" --format csv -)
theirs=$(instructions "$floor" "$work/answers")
wall_mine=$(seconds "$program" --format csv -)
wall_theirs=$(seconds "$floor" "$work/answers")
echo "$n lines: $((mine / n)) instructions a size, the floor $((theirs / n));" \
    "wall $((wall_mine / 1000000)) ms, the floor $((wall_theirs / 1000000)) ms"
