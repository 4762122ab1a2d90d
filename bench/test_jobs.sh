#!/usr/bin/env bash
# How many tests the test command should run side by side: the end-to-end tests of a built tree,
# timed as a whole at several `ctest -j` counts, one after the other. Prints the wall time and
# the number of failures of each count; the fastest count without failures is the choice.
#
# Usage: bench/test_jobs.sh [build-dir] [counts...]   (default: build, and 2 4 6 8)
# Each end-to-end test starts a display of its own: nothing reaches a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
counts=("$@")
((${#counts[@]})) || counts=(2 4 6 8)
unset DISPLAY WAYLAND_DISPLAY VANTREL_TEST_DISPLAY
echo "cores: $(nproc); tests: $(ctest --test-dir "$build" -N -L e2e | grep -c 'Test *#')"
for jobs in "${counts[@]}"; do
  start=$(date +%s%N)
  failed=0
  ctest --test-dir "$build" -L e2e -j "$jobs" >/tmp/test_jobs.$$.log 2>&1 ||
    failed=$(grep -c '(Failed)\|(Timeout)' /tmp/test_jobs.$$.log || true)
  end=$(date +%s%N)
  printf 'ctest -j %-2d %7.1f s  failures: %s\n' "$jobs" \
    "$(echo "($end - $start) / 1000000000" | bc -l)" "$failed"
done
rm -f /tmp/test_jobs.$$.log
