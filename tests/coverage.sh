#!/bin/sh
# Line and branch coverage of the program and the library by the whole
# suite (gcc --coverage, the coverage preset in build-coverage/), per file,
# as gcovr reports it. No threshold: the figures are for reading.
#   tests/coverage.sh
set -eu
cd "$(dirname "$0")/.."
find build-coverage -name '*.gcda' -delete 2>/dev/null || true
cmake --workflow --preset coverage
# The builds that pause at an instant of the key wait compile the terminal
# file with another layout; gcovr cannot merge the two.
paused='build-coverage/tests/CMakeFiles/threadlen_at_.*'
gcovr --root . --filter 'calc/' --filter 'engineering/' --filter 'numtext/' --filter 'valueio/' --exclude-directories "$paused" build-coverage
gcovr --root . --filter 'calc/' --filter 'engineering/' --filter 'numtext/' --filter 'valueio/' --exclude-directories "$paused" --branches build-coverage
