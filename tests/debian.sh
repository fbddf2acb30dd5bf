#!/bin/sh
# The source package as a packager takes it: the committed tree exported
# clean (no build folder of another stage is packed), the binaries and the
# source built by dpkg-buildpackage, both clean under lintian --pedantic, the
# packaged program's hardening, and the autopkgtests on this machine against
# the packages built, which are removed again afterwards. Run as root.
set -eu
cd "$(dirname "$0")/.."
work=$(mktemp -d)
packages="threadlen libvalueio-dev libthreadlen-engineering-dev"
trap 'apt-get purge -y $packages >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
arch=$(dpkg --print-architecture)

git archive --format=tar --prefix=threadlen/ HEAD | tar -x -C "$work"
if ! (cd "$work/threadlen" && dpkg-buildpackage -us -uc && dpkg-buildpackage -S -us -uc) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    exit 1
fi
ls "$work"/*.deb "$work"/*.dsc

# lintian as a user: as root it says that it should not be.
mkdir "$work/home"
chown nobody "$work/home"
chmod -R a+rX "$work"
runuser -u nobody -- env HOME="$work/home" lintian --pedantic --fail-on error,warning,info,pedantic \
    "$work/threadlen_$(cat VERSION)_$arch.changes" "$work/threadlen_$(cat VERSION)_source.changes"
echo "debian: the binaries and the source are clean under lintian --pedantic"

# Debian 12's C start files have no control-flow property, so that the
# program cannot have it whole; every other protection it has.
dpkg-deb -x "$work/threadlen_$(cat VERSION)_$arch.deb" "$work/unpacked"
hardening-check --nocfprotection "$work/unpacked/usr/bin/threadlen"

autopkgtest "$work/threadlen_$(cat VERSION)_$arch.changes" -- null >"$work/autopkgtest.log" 2>&1 ||
    { cat "$work/autopkgtest.log"; exit 1; }
sed -n '/@@@ summary/,/Binaries: resetting/p' "$work/autopkgtest.log"
echo "debian: the autopkgtests pass on the packages built"
