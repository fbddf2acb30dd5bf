#!/bin/sh
# Builds the fuzz targets with clang, replays each seed corpus, then fuzzes
# each target for the given number of seconds (60 by default). A finding
# ends the run with a failure; the targets leave its input in
# build-fuzz/findings/ (their built-in -artifact_prefix, also when run by
# hand), to join the corpus here under a name that says what it holds, with
# a test, once mended. CLANGXX names the compiler (clang++ by default).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
clangxx=${CLANGXX:-clang++}

cmake -S . -B build-fuzz -DTHREADLEN_FUZZ=ON -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j 8 >/dev/null

for target in print vin dialogue commandline decimal table; do
    fuzzer=build-fuzz/fuzz/${target}_fuzz
    corpus=fuzz/corpus/$target
    work=build-fuzz/corpus/$target
    log=build-fuzz/$target.log
    mkdir -p "$work"
    # -close_fd_mask=3: the targets' own output is noise; findings still show.
    if ! "$fuzzer" -runs=0 -close_fd_mask=3 "$corpus" >"$log" 2>&1 ||
        ! "$fuzzer" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
            "$work" "$corpus" >>"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz: $target found a fault (see build-fuzz/findings/)" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz: $target: $(ls "$corpus" | wc -l) seeds replayed, $runs executions in ${seconds}s, no finding"
done
