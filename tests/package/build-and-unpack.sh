#!/usr/bin/env bash
# Builds the Debian package into OUTDIR (scripts/build-deb.sh) and unpacks it
# into OUTDIR/root, a throw-away tree laid out as an install would be.
#   build-and-unpack.sh OUTDIR
set -euo pipefail
out=$1
top=$(cd "$(dirname "$0")/../.." && pwd)

rm -rf "$out/root"
mkdir -p "$out"
bash "$top/scripts/build-deb.sh" "$out" >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log" >&2
  echo "the package build failed; its log: $out/build.log" >&2
  exit 1
}
debs=("$out"/velmora-timer_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one velmora-timer_*.deb in $out" >&2; exit 1; }
dpkg-deb -x "${debs[0]}" "$out/root"
echo "package: ${debs[0]} ($(stat -c %s "${debs[0]}") bytes)"
dpkg-deb -f "${debs[0]}" Depends
