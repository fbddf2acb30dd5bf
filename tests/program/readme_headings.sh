#!/bin/sh
# The README's headings each start a line of their own, after a blank line,
# outside the code blocks: a heading's mark inside a line is a line that
# lost its end, and the heading swallowed with it.
#   tests/readme_headings.sh README.md
awk '
/^```/ { code = !code; prev = $0; next }
code { prev = $0; next }
/^#+ / && NR > 1 && prev != "" { print FILENAME ":" NR ": a heading without a blank line before it: " $0; bad = 1 }
/[^#]##+ [A-Z]/ { print FILENAME ":" NR ": a heading inside a line: " $0; bad = 1 }
{ prev = $0 }
END { exit bad }' "$1"
