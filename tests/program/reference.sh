#!/bin/sh
# The reference table of the README and of the manual, made by the program
# itself: its tables of the metric and the unified coarse series. It fails, with
# the difference, where a committed table is not what the program gives;
# with --write it puts the program's tables in place.
#   tests/program/reference.sh [--write] PROGRAM...
# PROGRAM... is the command that runs the program: a cross build's has its
# emulator in front.
set -eu
cd "$(dirname "$0")/../.."
write=
if [ "${1:-}" = --write ]; then
    write=--write
    shift
fi
program="$*"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One row per size of the metric coarse and the unified coarse series, its
# fields apart by '|': size, diameter, pitch, and the tensile area, length
# of engagement and threads as the program's text shows them (four
# decimals). The csv's fields hold no comma; they are found by the names
# of its header.
for series in metric-coarse unc; do
    "$@" --table "$series" --format csv | tr -d '\r' || exit 1
done | awk -F, '
    $1 == "size" { for (i = 1; i <= NF; i++) f[$i] = i; next }
    {
        unit = $f["unit"]
        pitch = unit == "mm" ? $f["pitch"] " mm" : $f["tpi"] " tpi"
        printf "%s|%s %s|%s|%.4f %s^2|%.4f %s|%.4f\n", $f["size"], $f["diameter"], unit, pitch,
            $f["tensile_area"], unit, $f["engagement"], unit, $f["threads"]
    }' >"$work/rows"
[ -s "$work/rows" ] || { echo "no table from $program" >&2; exit 1; }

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
        echo "$file: the reference table is not what $program gives; tests/program/reference.sh --write $program" >&2
        status=1
    fi
}
check README.md '<!-- reference table: tests/program/reference.sh -->' '<!-- end of reference table -->' "$work/readme"
check calc/threadlen.1.in '.\" reference table: tests/program/reference.sh' '.\" end of reference table' "$work/manual"
exit $status
