#!/usr/bin/env bash
# The bash completion file: what it offers after each option.
#   tests/completion.sh FILE
set -u
# shellcheck source=/dev/null
source "$1"
failed=0
offers() {
    local expected=$1
    shift
    COMP_WORDS=(threadlen "$@")
    COMP_CWORD=$(($# ))
    _threadlen
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        echo "after '$*': '$got', expected '$expected'"
        failed=1
    fi
}
offers 'metric-coarse metric-fine' --table metric
offers 'unc unf unef' --table un
offers 'csv' --format c
offers '8.8' --screw 8.
offers 'sae1 sae2 sae5 sae8' --screw sae
offers '' --hole ''
offers '--screw' --scr
offers '--table' M10 --ta
[ $failed -eq 0 ] && echo "completion: every option offers what it takes"
exit $failed
