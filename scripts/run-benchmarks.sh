#!/usr/bin/env bash
# Runs every benchmark program of a build folder and prints medians.
#   bash scripts/run-benchmarks.sh build/bench
set -euo pipefail
dir=${1:-build/bench}
for b in "$dir"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
       --benchmark_display_aggregates_only=true 2>&1 | grep -E 'Benchmark|median|---' || true
done
