#!/bin/sh
# A batch against its floor in csv, json and text: instructions per size
# (callgrind) and the wall time of a batch, the program's and that of
# bench/floor_batch.c, which writes the same bytes with its rows made in
# advance; both outputs are compared first.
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
i=0
while [ $i -lt "$lines" ]; do
    cat "$work/distinct"
    i=$((i + 10))
done >"$work/sizes"
n=$(wc -l <"$work/sizes")

instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$work/sizes" 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}
seconds() {
    start=$(date +%s%N)
    "$@" <"$work/sizes" >/dev/null
    echo $(($(date +%s%N) - start))
}

for format in csv json text; do
    "$program" --format $format - <"$work/distinct" >"$work/answers"
    "$program" --format $format - <"$work/sizes" >"$work/program"
    "$floor" $format "$work/answers" <"$work/sizes" >"$work/floor"
    cmp -s "$work/program" "$work/floor" || { echo "batch: the $format floor writes other bytes" >&2; exit 1; }
    mine=$(instructions "$program" --format $format -)
    theirs=$(instructions "$floor" $format "$work/answers")
    wall_mine=$(seconds "$program" --format $format -)
    wall_theirs=$(seconds "$floor" $format "$work/answers")
    echo "$format, $n lines: $((mine / n)) instructions a size, the floor $((theirs / n))" \
        "($(echo "$mine $theirs" | awk '{ printf "%.2f", $1 / $2 }')x);" \
        "wall $((wall_mine / 1000000)) ms, the floor $((wall_theirs / 1000000)) ms"
done
