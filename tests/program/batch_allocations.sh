#!/bin/sh
# A batch takes no memory for each row of a size: under valgrind, the heap
# blocks that the program allocates for a thousand lines and for two
# thousand are as many, in csv, json and the text table, with sizes of the
# usual forms (metric and inch, with classes, by both methods). A line that
# is no size does allocate: its message is made as a string.
#   tests/batch_allocations.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
i=0
while [ $i -lt 100 ]; do
    printf '%s\n' M10 1/4-20 M8x1 '#10-32 UNF' M24 '3/8-16 UNC-2B' M10x1.25-6H '# a comment' '1/2-13 UNC' M16x1.5
    i=$((i + 1))
done >"$work/thousand"
cat "$work/thousand" "$work/thousand" >"$work/two_thousand"

allocations() {  # allocations FORMAT FILE
    valgrind --log-file="$work/log" "$program" --format "$1" --method both - <"$2" >/dev/null 2>&1
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' "$work/log"
}

failed=0
for format in csv json text; do
    one=$(allocations $format "$work/thousand")
    two=$(allocations $format "$work/two_thousand")
    if [ -z "$one" ] || [ "$one" != "$two" ]; then
        echo "$format: $one allocations for 1,000 lines, $two for 2,000"
        failed=1
    fi
done
[ $failed -eq 0 ] && echo "batch: as many allocations for 2,000 lines as for 1,000 in csv, json and text"
exit $failed
