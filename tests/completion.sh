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
# Completion from the first letters, and after a size.
offers 'metric-coarse metric-fine' --table metric
offers 'csv' --format c
offers '8.8' --screw 8.
offers '--table' M10 --ta
[ $failed -eq 0 ] && echo "completion: every option of the program offers what it takes"
exit $failed
