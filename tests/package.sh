#!/bin/sh
# What a user of the built tree gets: the install with its CMake packages and
# pkg-config files, the three Debian packages, clean under lintian, and the
# manual page. Run after the default preset's build.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected=tests/program/transcripts/imperial.out
consumed="Span [1,234.5 m] ? 
Span = 2.5 E3 m"

# The manual renders without a warning.
warnings=$(groff -man -ww -z build/calc/threadlen.1 2>&1)
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }

# The compiler's flags and the libraries of an installed pkg-config file
# NAME.pc under a root, in flags and libs: whole paths, no standard of its
# own.
pkg_flags() {
    name=$1 root=$2 sysroot=$3
    pc=$(dirname "$(find "$root" -name "$name.pc")")
    flags=$(PKG_CONFIG_PATH="$pc" PKG_CONFIG_SYSROOT_DIR="$sysroot" pkg-config --cflags "$name")
    libs=$(PKG_CONFIG_PATH="$pc" PKG_CONFIG_SYSROOT_DIR="$sysroot" pkg-config --libs "$name")
    case "$flags $libs" in *..* | *-std=*) echo "$name.pc: $flags $libs"; exit 1 ;; esac
}

# A program outside this tree that uses the valueio under a root, built
# once with CMake and with pkg-config alone under C++20 and C++23 (the
# consumer's own standard: the file names none), and refused, with the
# header's message, under C++17. An unpacked package's pkg-config file
# names the paths of its install, /usr, which lie under the sysroot here.
consume() {
    root=$1 sysroot=$2
    rm -rf "$work/consumer"
    cp -r tests/valueio/consumer "$work/consumer"
    cmake -S "$work/consumer" -B "$work/consumer/build" -DCMAKE_PREFIX_PATH="$root" >/dev/null
    cmake --build "$work/consumer/build" >/dev/null
    shown=$(printf '2500\n' | "$work/consumer/build/consumer")
    [ "$shown" = "$consumed" ] || { echo "consumer (CMake) showed: $shown"; exit 1; }
    pkg_flags valueio "$root" "$sysroot"
    for standard in c++20 c++23; do
        # shellcheck disable=SC2086 # the flags are words
        c++ -std=$standard $flags tests/valueio/consumer/main.cpp $libs -o "$work/consumer/bypkgconfig"
        shown=$(printf '2500\n' | "$work/consumer/bypkgconfig")
        [ "$shown" = "$consumed" ] || { echo "consumer (pkg-config, $standard) showed: $shown"; exit 1; }
    done
    # shellcheck disable=SC2086 # the flags are words
    if c++ -std=c++17 $flags -fsyntax-only tests/valueio/consumer/main.cpp 2>"$work/old"; then
        echo "the header compiled under C++17"
        exit 1
    fi
    grep -q 'valueio needs C++20 or newer' "$work/old" || { cat "$work/old"; exit 1; }
}

# A program outside this tree that uses the engineering library under a
# root, with CMake and with pkg-config: its source has std::thread and
# using namespace std beside the library's headers, and it tells a wrong
# pitch from a wrong diameter by the error's kind.
engineered="M10x1.5: 8.1805 mm
M10x20: the pitch
M2000x6: the diameter
M10x1.25: nothing"
consume_engineering() {
    root=$1 sysroot=$2
    rm -rf "$work/engineering"
    cp -r tests/engineering/consumer "$work/engineering"
    cmake -S "$work/engineering" -B "$work/engineering/build" -DCMAKE_PREFIX_PATH="$root" >/dev/null
    cmake --build "$work/engineering/build" >/dev/null
    shown=$("$work/engineering/build/engineering_consumer")
    [ "$shown" = "$engineered" ] || { echo "engineering consumer (CMake) showed: $shown"; exit 1; }
    pkg_flags threadlen-engineering "$root" "$sysroot"
    # shellcheck disable=SC2086 # the flags are words
    c++ -std=c++20 $flags tests/engineering/consumer/main.cpp $libs -o "$work/engineering/bypkgconfig"
    shown=$("$work/engineering/bypkgconfig")
    [ "$shown" = "$engineered" ] || { echo "engineering consumer (pkg-config) showed: $shown"; exit 1; }
}

# Installed into a prefix.
cmake --install build --prefix "$work/prefix" >/dev/null
consume "$work/prefix" ""
consume_engineering "$work/prefix" ""
printf 'i\n\n' | "$work/prefix/bin/threadlen" | cmp - "$expected"
echo "package: the install builds both libraries' consumers with CMake and with pkg-config; its threadlen runs"

# The Debian packages: what lintian says, their files, and both unpacked
# into a staging root, where the consumer builds and the program runs.
rm -f build/*.deb
(cd build && cpack -G DEB >/dev/null)
program=$(ls build/threadlen_*.deb)
library=$(ls build/libvalueio-dev_*.deb)
engineering=$(ls build/libthreadlen-engineering-dev_*.deb)
lintian --fail-on error,warning --display-info "$program" "$library" "$engineering"
for deb in "$program" "$library" "$engineering"; do
    dpkg-deb -c "$deb"
    dpkg-deb -f "$deb" Package Version Section Depends
    dpkg-deb -x "$deb" "$work/root"
done
consume "$work/root/usr" "$work/root"
consume_engineering "$work/root/usr" "$work/root"
printf 'i\n\n' | "$work/root/usr/bin/threadlen" | cmp - "$expected"
"$work/root/usr/bin/threadlen" --version
echo "package: $program, $library and $engineering are clean under lintian; unpacked, they build both consumers and run"
