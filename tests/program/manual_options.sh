#!/usr/bin/env bash
# The manual's OPTIONS against the program's own option list: each option
# and alias has an entry, no entry names an option the program lacks, and
# an entry names every word that its option takes (a run of property
# classes by its first and last).
#   tests/manual_options.sh MANUAL PROGRAM...
set -u
manual=$1
shift
list=$("$@" --list-options) || { echo "no option list from $*"; exit 1; }
# The OPTIONS section, roff's \- read as -, one entry a paragraph: the line
# behind each .TP, then its text.
section=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manual" | sed 's/\\-/-/g')
entries=$(awk '/^\.TP/ { getline; printf "\n%s", $0; next } !/^\.SH/ { printf " %s", $0 }' <<<"$section")
failed=0
documented=$(awk 'NF { print $0 }' <<<"$entries" | while IFS= read -r entry; do
    head=${entry%% [A-Z]*}
    grep -o -- '-[-a-z]*[a-z]' <<<"${head#.B? }" | head -2
done | sort)
program=$(sed 's/:.*//' <<<"$list" | sort)
if [ "$documented" != "$program" ]; then
    echo "the manual's options:"; echo "$documented"
    echo "the program's:"; echo "$program"
    failed=1
fi
while IFS= read -r line; do
    [[ $line == *:\ * ]] || continue
    name=${line%%:*}
    entry=$(grep -F -- " $name " <<<"$entries" | head -1)
    [ -z "$entry" ] && entry=$(grep -- "^\.B[IR]* $name" <<<"$entries" | head -1)
    classes=()
    for word in ${line#*: }; do
        if [[ $word =~ ^[0-9]+\.[0-9]$ ]]; then
            classes+=("$word")
            continue
        fi
        grep -q -w -F -- "$word" <<<"$entry" || { echo "$name: the manual does not name $word"; failed=1; }
    done
    if [ ${#classes[@]} -gt 0 ]; then
        for word in "${classes[0]}" "${classes[-1]}"; do
            grep -q -F -- "$word" <<<"$entry" || { echo "$name: the manual does not name $word"; failed=1; }
        done
    fi
done <<<"$list"
[ $failed -eq 0 ] && echo "manual: every option of the program has its entry, with the words it takes"
exit $failed
