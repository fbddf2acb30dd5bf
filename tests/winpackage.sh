#!/bin/sh
# The Windows ZIP after a build of the windows preset: it holds the program,
# the two libraries' archives and headers, and the licence, and the program in it
# runs under wine with no search path set (no DLL beside it), giving the
# imperial transcript with CR LF line ends.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd build-windows && cpack -G ZIP >/dev/null)
zip=build-windows/threadlen-$(cat VERSION)-windows-x86_64.zip
(cd "$work" && unzip -q "$OLDPWD/$zip")
root=$work/threadlen-$(cat VERSION)-windows-x86_64
for file in bin/threadlen.exe lib/libvalueio.a include/valueio/valueio.h include/valueio/spec.h \
    lib/libthreadlen-engineering.a include/threadlen/designation.h include/threadlen/error.h LICENSE.txt \
    README.md MANUAL.txt; do
    [ -f "$root/$file" ] || { echo "winpackage: $file is not in $zip" >&2; exit 1; }
done

# Only the system's DLLs: none of the compiler's run-time libraries.
if x86_64-w64-mingw32-objdump -p "$root/bin/threadlen.exe" | grep -iE 'DLL Name: *lib(stdc|gcc|winpthread)'; then
    echo "winpackage: the program needs a DLL of the compiler" >&2
    exit 1
fi
printf 'i\n\n' | env -u WINEPATH WINEDEBUG=-all wine "$root/bin/threadlen.exe" >"$work/out"
perl -pe 's/\n/\r\n/' tests/program/transcripts/imperial.out >"$work/expected"
cmp "$work/out" "$work/expected" || { echo "winpackage: the packaged program's transcript differs" >&2; exit 1; }
grep -q 'COMMAND LINE' "$root/MANUAL.txt" || { echo "winpackage: MANUAL.txt is no manual" >&2; exit 1; }
echo "winpackage: $zip holds the program, the libraries, the licence, the README and the manual; the program runs with no DLL beside it"
