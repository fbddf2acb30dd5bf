#!/bin/sh
# What a user of the built tree gets: the install with its CMake package, the
# Debian package and the manual page. Run after the default preset's build.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=tests/imperial.txt

# The manual renders without a warning.
warnings=$(groff -man -ww -z build/calc/threadlen.1 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }

# Installed into a prefix, valueio serves a program outside this tree.
cmake --install build --prefix "$work/prefix" >/dev/null
cp -r tests/consumer "$work/consumer"
cmake -S "$work/consumer" -B "$work/consumer/build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/consumer/build" >/dev/null
shown=$(printf '2500\n' | "$work/consumer/build/consumer")
[ "$shown" = "Span [1,234.5 m] ? 
Span = 2.5 E3 m" ] || { echo "consumer showed: $shown"; exit 1; }
printf 'i\n\n' | "$work/prefix/bin/threadlen" | cmp - "$expected"
echo "package: installed valueio builds and runs a consumer; installed threadlen runs"

# The Debian package: its files, and its program run from the unpacked tree.
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/threadlen_*.deb)
dpkg-deb -c "$deb"
dpkg-deb -f "$deb" Package Version Maintainer Depends
dpkg-deb -x "$deb" "$work/root"
printf 'i\n\n' | "$work/root/usr/bin/threadlen" | cmp - "$expected"
echo "package: $deb unpacked runs the imperial dialogue"
