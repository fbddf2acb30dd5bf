#!/bin/sh
# The program's start-up against its C floors: whole-run instructions
# (callgrind: the same count on a busy machine) and the wall time of a
# run (the median of rounds that alternate the two), for the dialogue on
# empty input and for a size's report.
#
#   bench/startup.sh [BUILD_DIR] [ROUNDS]
set -eu
build=${1:-build}
rounds=${2:-15}
program=$build/calc/threadlen
command -v valgrind >/dev/null || { echo "startup: valgrind is needed" >&2; exit 1; }

instructions() {  # the instructions of one run: instructions COMMAND [ARG]
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" </dev/null 2>&1 >/dev/null |
        sed -n 's/.*Collected : *//p'
}

# Wall time of 200 runs, in ns; the rounds alternate program and floor so
# that both meet the same load.
wall() {
    start=$(date +%s%N)
    i=0
    while [ $i -lt 200 ]; do "$@" </dev/null >/dev/null; i=$((i + 1)); done
    echo $(($(date +%s%N) - start))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

compare() {  # compare NAME FLOOR [ARG]
    name=$1 floor=$2
    shift 2
    mine=$(instructions "$program" "$@")
    theirs=$(instructions "$floor" "$@")
    ratios=$(r=0; while [ $r -lt "$rounds" ]; do
        a=$(wall "$program" "$@"); b=$(wall "$floor" "$@")
        echo "$a $b" | awk '{ printf "%.3f\n", $1 / $2 }'
        r=$((r + 1))
    done)
    echo "$name: $mine instructions, floor $theirs: $(echo "$mine $theirs" | awk '{ printf "%.2f", $1 / $2 }')x;" \
        "wall $(echo "$ratios" | median)x (rounds $(echo "$ratios" | sort -n | head -n 1)-$(echo "$ratios" | sort -n | tail -n 1))"
}

compare "dialogue on empty input" "$build/bench/floor_dialogue"
compare "threadlen M10" "$build/bench/floor_size" M10
