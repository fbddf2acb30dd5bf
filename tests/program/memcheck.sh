#!/bin/sh
# The pipe transcripts of tests/program/transcripts/cases under valgrind's memcheck:
# no error of any kind, and for each complete run the transcript's own
# standard output. The cases named, or every case.
#
# valgrind does not emulate the SSE floating-point exception flags, so under
# it a fault input runs on to the end instead of stopping with its report:
# those runs are checked for memory errors only (the sanitizer build covers
# the fault path itself).
#   tests/memcheck.sh PROGRAM [CASE...]
set -u
program=$1
shift
transcripts=$(dirname "$0")/transcripts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0 count=0

while read -r case status stdout stderr words; do
    case $case in '' | '#'*) continue ;; esac
    if [ $# -gt 0 ]; then
        wanted=no
        for name in "$@"; do [ "$name" = "$case" ] && wanted=yes; done
        [ $wanted = yes ] || continue
    fi
    count=$((count + 1))
    # shellcheck disable=SC2086 # the command line is words
    valgrind -q --error-exitcode=99 --leak-check=full --log-file="$work/log" \
        "$program" $words <"$transcripts/$case.in" >"$work/out" 2>/dev/null
    got=$?
    if [ $got -eq 99 ] || [ -s "$work/log" ]; then
        echo "$case: memcheck errors:"
        cat "$work/log"
        failed=1
    elif [ "$status" -eq 0 ] && ! cmp -s "$work/out" "$transcripts/$stdout"; then
        echo "$case: standard output under valgrind is not $stdout"
        failed=1
    fi
done <"$transcripts/cases"

if [ $count -eq 0 ] || { [ $# -gt 0 ] && [ $count -ne $# ]; }; then
    echo "memcheck: not every case named is in $transcripts/cases"
    exit 1
fi
[ $failed -eq 0 ] && echo "memcheck: no error in $count transcripts"
exit $failed
