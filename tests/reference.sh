#!/bin/sh
# The reference table of the README and of the manual, made by running the
# program itself through a pipe for each coarse thread size. It fails, with
# the difference, where a committed table is not what the program gives;
# with --write it puts the program's tables in place.
#   tests/reference.sh [--write] PROGRAM...
# PROGRAM... is the command that runs the program: a cross build's has its
# emulator in front.
set -eu
cd "$(dirname "$0")/.."
write=
if [ "${1:-}" = --write ]; then
    write=--write
    shift
fi
program="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Size | unit key | basic diameter | pitch in mm, or threads per inch
sizes='M1.6|m|1.6|0.35
M2|m|2|0.4
M2.5|m|2.5|0.45
M3|m|3|0.5
M4|m|4|0.7
M5|m|5|0.8
M6|m|6|1
M8|m|8|1.25
M10|m|10|1.5
M12|m|12|1.75
M14|m|14|2
M16|m|16|2
M20|m|20|2.5
M24|m|24|3
M30|m|30|3.5
M36|m|36|4
M42|m|42|4.5
M48|m|48|5
M56|m|56|5.5
M64|m|64|6
No. 2-56|i|0.086|56
No. 4-40|i|0.112|40
No. 6-32|i|0.138|32
No. 8-32|i|0.164|32
No. 10-24|i|0.190|24
1/4-20|i|0.25|20
5/16-18|i|0.3125|18
3/8-16|i|0.375|16
7/16-14|i|0.4375|14
1/2-13|i|0.5|13
9/16-12|i|0.5625|12
5/8-11|i|0.625|11
3/4-10|i|0.75|10
7/8-9|i|0.875|9
1-8|i|1|8
1-1/8-7|i|1.125|7
1-1/4-7|i|1.25|7
1-3/8-6|i|1.375|6
1-1/2-6|i|1.5|6'

# One row per size, its fields apart by '|': size, diameter, pitch, and the
# tensile area, length of engagement and threads as the program prints them.
printf '%s\n' "$sizes" | while IFS='|' read -r size key diameter pitch; do
    if [ "$key" = m ]; then unit=mm pitchtext="$pitch mm"; else unit=in pitchtext="$pitch tpi"; fi
    out=$(printf '%s%s\n%s\n' "$key" "$diameter" "$pitch" | "$@")
    tensile=$(printf '%s\n' "$out" | sed -n 's/^Screw thread tensile area = //p')
    length=$(printf '%s\n' "$out" | sed -n 's/^Length of thread engagement = //p')
    threads=$(printf '%s\n' "$out" | sed -n 's/^  or \(.*\) threads$/\1/p')
    [ -n "$tensile" ] && [ -n "$length" ] && [ -n "$threads" ] || { echo "no report for $size" >&2; exit 1; }
    printf '%s|%s|%s|%s|%s|%s\n' "$size" "$diameter $unit" "$pitchtext" "$tensile" "$length" "$threads"
done >"$work/rows"

header='Size|Diameter|Pitch|Tensile area|Engagement|Threads'

{
    printf '%s\n' "$header" | sed 's/|/ | /g; s/^/| /; s/$/ |/'
    echo '|---|---|---|---|---|---|'
    sed 's/|/ | /g; s/^/| /; s/$/ |/' "$work/rows"
} >"$work/readme"

{
    echo '.nf'
    printf '%s\n' "$header" | cat - "$work/rows" | awk -F'|' '
        { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
        END {
            for (r = 1; r <= NR; r++) {
                line = sprintf("%-" width[1] "s", cell[r, 1])
                for (i = 2; i <= 6; i++) line = line sprintf("  %" width[i] "s", cell[r, i])
                print line
            }
        }'
    echo '.fi'
} >"$work/manual"

# The lines between a file's two markers, or the file with them replaced.
# The markers reach awk through the environment, which keeps backslashes.
between() {
    from=$2 to=$3 awk '
        $0 == ENVIRON["to"] { inside = 0 }
        inside { print }
        $0 == ENVIRON["from"] { inside = 1 }' "$1"
}
replace() {
    from=$2 to=$3 with=$4 awk '
        $0 == ENVIRON["to"] { inside = 0 }
        !inside { print }
        $0 == ENVIRON["from"] { inside = 1; while ((getline line < ENVIRON["with"]) > 0) print line }' "$1" >"$work/new"
    cat "$work/new" >"$1"
}

status=0
check() {
    file=$1 from=$2 to=$3 table=$4
    if [ "$write" = --write ]; then
        replace "$file" "$from" "$to" "$table"
    elif ! between "$file" "$from" "$to" | diff -u - "$table"; then
        echo "$file: the reference table is not what $program gives; tests/reference.sh --write $program" >&2
        status=1
    fi
}
check README.md '<!-- reference table: tests/reference.sh -->' '<!-- end of reference table -->' "$work/readme"
check calc/threadlen.1.in '.\" reference table: tests/reference.sh' '.\" end of reference table' "$work/manual"
exit $status
