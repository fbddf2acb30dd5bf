#!/bin/sh
# The program's pipe transcripts under valgrind's memcheck: no error of any
# kind, and for each complete run the same bytes as a native run.
#
# valgrind does not emulate the SSE floating-point exception flags, so under
# it a fault input runs on to the end instead of stopping with its report:
# those runs are checked for memory errors only (the sanitizer build covers
# the fault path itself).
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

check() {
    printf "$1" | "$program" >"$work/native" 2>/dev/null
    native=$?
    printf "$1" | valgrind -q --error-exitcode=99 --leak-check=full --log-file="$work/log" \
        "$program" >"$work/out" 2>/dev/null
    status=$?
    if [ $status -eq 99 ] || [ -s "$work/log" ]; then
        echo "memcheck errors for input '$1':"
        cat "$work/log"
        failed=1
    elif [ $native -eq 0 ] && ! cmp -s "$work/native" "$work/out"; then
        echo "input '$1': output under valgrind differs from the native run"
        failed=1
    fi
}

for input in 'i\n\n' 'm\n\n' 'M\n\n' '\n\n\n' 'm6\n\n' '' 'iabc\n\n' 'i0.5 inch\n3/8\n' \
    'i   .375\n1,5\n' 'inan\n-inf\n' 'i1e-400\n\n' 'i\n0\n' 'm4\n0\n' 'm0\n0\n' 'm0.64952\n1\n' \
    'm1e200\n1\n' 'm1e400\n'; do
    check "$input"
done
[ $failed -eq 0 ] && echo "memcheck: no error in any transcript"
exit $failed
