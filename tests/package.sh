#!/bin/sh
# What a user of the built tree gets: the install with its CMake package and
# pkg-config file, the two Debian packages, clean under lintian, and the
# manual page. Run after the default preset's build.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=tests/transcripts/imperial.out
consumed="Span [1,234.5 m] ? 
Span = 2.5 E3 m"

# The manual renders without a warning.
warnings=$(groff -man -ww -z build/calc/threadlen.1 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }

# A program outside this tree that uses the valueio under a root, built
# once with CMake and with pkg-config alone under C++20 and C++23 (the
# consumer's own standard: the file names none), and refused, with the
# header's message, under C++17. An unpacked package's pkg-config file
# names the paths of its install, /usr, which lie under the sysroot here.
consume() {
    root=$1 sysroot=$2
    rm -rf "$work/consumer"
    cp -r tests/consumer "$work/consumer"
    cmake -S "$work/consumer" -B "$work/consumer/build" -DCMAKE_PREFIX_PATH="$root" >/dev/null
    cmake --build "$work/consumer/build" >/dev/null
    shown=$(printf '2500\n' | "$work/consumer/build/consumer")
    [ "$shown" = "$consumed" ] || { echo "consumer (CMake) showed: $shown"; exit 1; }
    pc=$(dirname "$(find "$root" -name valueio.pc)")
    flags=$(PKG_CONFIG_PATH="$pc" PKG_CONFIG_SYSROOT_DIR="$sysroot" pkg-config --cflags valueio)
    libs=$(PKG_CONFIG_PATH="$pc" PKG_CONFIG_SYSROOT_DIR="$sysroot" pkg-config --libs valueio)
    case "$flags $libs" in *..* | *-std=*) echo "valueio.pc: $flags $libs"; exit 1 ;; esac
    for standard in c++20 c++23; do
        # shellcheck disable=SC2086 # the flags are words
        c++ -std=$standard $flags tests/consumer/main.cpp $libs -o "$work/consumer/bypkgconfig"
        shown=$(printf '2500\n' | "$work/consumer/bypkgconfig")
        [ "$shown" = "$consumed" ] || { echo "consumer (pkg-config, $standard) showed: $shown"; exit 1; }
    done
    # shellcheck disable=SC2086 # the flags are words
    if c++ -std=c++17 $flags -fsyntax-only tests/consumer/main.cpp 2>"$work/old"; then
        echo "the header compiled under C++17"
        exit 1
    fi
    grep -q 'valueio needs C++20 or newer' "$work/old" || { cat "$work/old"; exit 1; }
}

# Installed into a prefix.
cmake --install build --prefix "$work/prefix" >/dev/null
consume "$work/prefix" ""
printf 'i\n\n' | "$work/prefix/bin/threadlen" | cmp - "$expected"
echo "package: the install builds a consumer with CMake and with pkg-config; its threadlen runs"

# The Debian packages: what lintian says, their files, and both unpacked
# into a staging root, where the consumer builds and the program runs.
rm -f build/*.deb
(cd build && cpack -G DEB >/dev/null)
program=$(ls build/threadlen_*.deb)
library=$(ls build/libvalueio-dev_*.deb)
lintian --fail-on error,warning --display-info "$program" "$library"
for deb in "$program" "$library"; do
    dpkg-deb -c "$deb"
    dpkg-deb -f "$deb" Package Version Section Depends
    dpkg-deb -x "$deb" "$work/root"
done
consume "$work/root/usr" "$work/root"
printf 'i\n\n' | "$work/root/usr/bin/threadlen" | cmp - "$expected"
"$work/root/usr/bin/threadlen" --version
echo "package: $program and $library are clean under lintian; unpacked, they build a consumer and run"
