#!/usr/bin/env bash
# Builds the Debian package velmora-timer from this tree with dpkg-buildpackage
# (debhelper, see debian/) and leaves the .deb, its -dbgsym package, .buildinfo
# and .changes in OUTDIR.
#
#   scripts/build-deb.sh [OUTDIR]        (default build/deb)
#
# The tree is copied (without build folders and .git) to OUTDIR/velmora-timer-<version>
# and built there, so uncommitted changes are packaged and the tree itself stays clean.
# CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment reaches the build.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/deb}
mkdir -p "$out"
out=$(cd "$out" && pwd)

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
src="$out/velmora-timer-$version"

# A fresh copy each time: files removed from the tree must not linger.
rm -rf "$src"
mkdir -p "$src"
tar -C "$top" --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./debian/.debhelper --exclude=./debian/velmora-timer --exclude=./debian/tmp \
    -cf - . | tar -C "$src" -xf -
rm -f "$out"/velmora-timer_"$version"_* "$out"/velmora-timer-dbgsym_"$version"_*

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$src" && dpkg-buildpackage --build=binary --no-sign)

echo "Built in $out:"
ls -l "$out"/*.deb
