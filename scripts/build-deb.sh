#!/usr/bin/env bash
# Builds the Debian package velmora-timer from this tree with dpkg-buildpackage
# (debhelper, see debian/) and leaves the .deb, its -dbgsym package, .buildinfo
# and .changes in OUTDIR.
#
#   scripts/build-deb.sh [OUTDIR]        (default build/deb)
#
# The tree is copied to OUTDIR/velmora-timer-<version> and built there, so uncommitted
# changes are packaged and the tree itself stays clean. In a git checkout the copy holds
# what git sees (tracked and new files, nothing that .gitignore hides); elsewhere
# everything but build folders. CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment
# reaches the build.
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
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$top" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do
       if [ -e "$file" ]; then printf '%s\0' "$file"; fi   # not the ones deleted but not yet committed
     done | tar --null -T - -cf -) | tar -C "$src" -xf -
else
  tar -C "$top" --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -C "$src" -xf -
fi
rm -f "$out"/velmora-timer_"$version"_* "$out"/velmora-timer-dbgsym_"$version"_*

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}"
(cd "$src" && dpkg-buildpackage --build=binary --no-sign)

echo "Built in $out:"
ls -l "$out"/*.deb
