#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60).
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# Corpora live in build/fuzz/corpus/<target>; crashes are written to build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_FUZZ=ON -DVELMORA_TESTS=OFF >/dev/null
cmake --build build/fuzz
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(cd build/fuzz/fuzz && ls *_fuzz 2>/dev/null)
fi
mkdir -p build/fuzz/artifacts
failed=0
for t in "${targets[@]}"; do
  corpus=build/fuzz/corpus/$t
  mkdir -p "$corpus"
  if [ -d "fuzz/seeds/$t" ]; then cp -n fuzz/seeds/$t/* "$corpus"/ 2>/dev/null || true; fi
  echo "== $t for ${seconds}s"
  log=build/fuzz/$t.log
  status=0
  "build/fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/"$t"- "$corpus" >"$log" 2>&1 || status=$?
  grep -E 'stat::|ERROR|SUMMARY|crash-|Done' "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "== $t FAILED (exit $status); the input is in build/fuzz/artifacts, the log in $log"
    failed=1
  fi
done
exit $failed
