#!/bin/sh
# Builds the fuzz targets with clang, replays each seed corpus, then fuzzes
# each target for the given number of seconds (60 by default). A finding
# ends the run with a failure; its input is left in build-fuzz/findings/,
# to join the corpus here with a test once mended.
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -DTHREADLEN_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j 8 >/dev/null
mkdir -p build-fuzz/findings

for target in print vin dialogue; do
    fuzzer=build-fuzz/fuzz/${target}_fuzz
    corpus=fuzz/corpus/$target
    work=build-fuzz/corpus/$target
    log=build-fuzz/$target.log
    mkdir -p "$work"
    # -close_fd_mask=3: the targets' own output is noise; findings still show.
    if ! "$fuzzer" -runs=0 -close_fd_mask=3 "$corpus" >"$log" 2>&1 ||
        ! "$fuzzer" -max_total_time="$seconds" -close_fd_mask=3 -print_final_stats=1 \
            -artifact_prefix="build-fuzz/findings/$target-" "$work" "$corpus" >>"$log" 2>&1; then
        tail -n 60 "$log"
        echo "fuzz: $target found a fault (see build-fuzz/findings/)" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    echo "fuzz: $target: $(ls "$corpus" | wc -l) seeds replayed, $runs executions in ${seconds}s, no finding"
done
