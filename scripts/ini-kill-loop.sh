#!/usr/bin/env bash
# Kills a loop of settings saves with SIGKILL at random instants, ITERATIONS
# times (default 3000), and checks after every kill that settings.ini is whole.
#   bash scripts/ini-kill-loop.sh [ITERATIONS] [BUILD_DIR]
# BUILD_DIR defaults to build/test, the configuration of `make test`.
set -euo pipefail
cd "$(dirname "$0")/.."
iterations=${1:-3000}
dir=${2:-build/test}
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_WERROR=ON >/dev/null
fi
cmake --build "$dir" --target settings_tests
VELMORA_KILL_LOOP_ITERATIONS=$iterations \
  "$dir/tests/settings/settings_tests" --gtest_filter='IniCrashTest.AKillDuringSavesLeavesAWholeFile'
