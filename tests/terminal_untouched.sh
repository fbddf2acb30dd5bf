#!/usr/bin/env bash
# Runs a command on a terminal of its own, as a developer runs it in theirs
# (under script), and fails where anything it started set a screen up or
# cleared it there: the tests and the fuzzers must leave the developer's
# terminal alone. The command's own failure is the script's too.
#   tests/terminal_untouched.sh COMMAND...
set -u
typescript=$(mktemp)
trap 'rm -f "$typescript"' EXIT
script -qec "$(printf '%q ' "$@")" "$typescript" </dev/null
status=$?
if grep -q -e $'\e\\[2J' -e $'\e\\[42m' -e $'\e\\[93m' "$typescript"; then
    echo "terminal_untouched: '$*' set the screen up on its terminal" >&2
    exit 1
fi
exit $status
