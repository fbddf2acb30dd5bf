#!/usr/bin/env bash
# The bash completion file against the program's own option list: every
# option the program offers completes, and after each option the
# completion offers exactly the words that the program takes there.
#   tests/completion.sh FILE PROGRAM...
set -u
# shellcheck source=/dev/null
source "$1"
shift
failed=0
offers() {
    local expected=$1
    shift
    COMP_WORDS=(threadlen "$@")
    COMP_CWORD=$(($#))
    _threadlen
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        echo "after '$*': '$got', expected '$expected'"
        failed=1
    fi
}
list=$("$@" --list-options) || { echo "no option list from $*"; exit 1; }
long=()
while IFS= read -r line; do
    name=${line%%:*}
    [[ $name == --* ]] || continue  # an alias is not completed
    long+=("$name")
    if [[ $line == *:* ]]; then
        words=${line#*:}
        offers "${words# }" "$name" ''
    fi
done <<<"$list"
offers "${long[*]}" --
# Completion from the first letters, after a size, and behind an '=',
# which bash makes a word of its own.
offers 'metric-coarse metric-fine' --table metric
offers 'csv' --format c
offers 'csv' --format = c
offers 'text csv json' --format =
offers '8.8' --screw 8.
offers '--table' M10 --tab
# The metric sizes: the coarse ones by their diameter, the fine ones whole,
# as the program's tables have them.
sizes=$({
    "$@" --table metric-coarse --format csv | tr -d '\r' | awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) f[$i] = i; next }
        { print "M" $f["diameter"] }'
    "$@" --table metric-fine --format csv | tr -d '\r' | awk -F, 'NR > 1 { print $1 }'
} | sort)
COMP_WORDS=(threadlen M)
COMP_CWORD=1
_threadlen
offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort)
if [ -z "$sizes" ] || [ "$offered" != "$sizes" ]; then
    echo "the metric sizes offered are not the program's:"
    diff <(echo "$offered") <(echo "$sizes") | head
    failed=1
fi
COMP_WORDS=(threadlen --screw 8.8 m16x1.)
COMP_CWORD=3
_threadlen
[ "${COMPREPLY[*]}" = "M16x1.5" ] || { echo "after 'm16x1.': '${COMPREPLY[*]}'"; failed=1; }
[ $failed -eq 0 ] && echo "completion: every option of the program offers what it takes"
exit $failed
