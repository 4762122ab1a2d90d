#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer, and cross-built for arm64, mips64el and riscv64 under emulation. The tests never touch the user's session: each end-to-end test
# starts a display of its own, and this script a session bus and a runtime folder of its own,
# which it removes at exit, also when a step fails or the run is interrupted.
set -euo pipefail
cd "$(dirname "$0")/.."

runtime=""
bus_pid=""
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$runtime" ] && rm -rf "$runtime"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Each phase says how long it took, so a slow one shows in CI's log, and the run ends with the
# table of all of them.
phases=()
phase() {  # name, command...
  local name="$1" start=$SECONDS
  shift
  "$@"
  phases+=("$(printf '%-16s %5d s' "$name" $((SECONDS - start)))")
  echo "== ${phases[-1]}"
}

phase "set-up" scripts/setup.sh

# Nothing of the caller's session reaches the tests. The end-to-end tests start a display, a
# session bus and a runtime folder of their own, each test its own, so they run side by side;
# the other tests get a bus and a runtime folder of this script's.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
unset VANTREL_TEST_DISPLAY
runtime=$(mktemp -d /tmp/vantrel-test-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r bus_pid
} < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
echo "Tests run with session bus pid $bus_pid and runtime folder $runtime."

jobs=$(nproc)
# Most end-to-end tests wait on a window or a process far more than they compute: three tests a
# core keep the cores busy. Measured with bench/test_jobs.sh on 2 cores: 82 s at 2 jobs, 47 s
# at 4, 38 s at 6, 35 s at 8, and at 12 the machine thrashes.
test_jobs=$((3 * jobs))
# Clones in other folders share the compiler cache (paths below this folder are hashed as
# relative ones, and the folder itself not at all); files that use a precompiled header miss
# it there, since the header's .gch names its folder.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
phase "normal build" bash -c "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_TESTS=ON -DVANTREL_WERROR=ON && cmake --build build -j $jobs"
phase "normal tests" ctest --test-dir build --output-on-failure -j "$test_jobs"

# Qt and fontconfig keep caches until exit; leak reports from them would only be noise.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The sanitizer build runs the programs' own behaviour: the unit, form, fuzz-replay and
# end-to-end tests, at -O1 as AddressSanitizer is meant to run. The benchmarks measure the
# normal build, and the tests of the build, the install layouts and the package run there only.
phase "sanitizer build" bash -c "cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  '-DCMAKE_CXX_FLAGS_DEBUG=-g -O1' '-DCMAKE_C_FLAGS_DEBUG=-g -O1' \
  -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON -DVANTREL_BENCHMARKS=OFF -DVANTREL_RELEASE_TESTS=OFF &&
  cmake --build build-asan -j $jobs"
phase "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j "$test_jobs"

# Other processors, with Debian's cross compilers, the tests run under qemu-user
# (scripts/cross.sh): arm64 whole, with its package; mips64el and riscv64 the Qt-free layers.
unset ASAN_OPTIONS UBSAN_OPTIONS
phase "arm64 build" scripts/cross.sh arm64 --no-tests
phase "arm64 tests" scripts/cross.sh arm64 --package
phase "mips64el" scripts/cross.sh mips64el
phase "riscv64" scripts/cross.sh riscv64
printf '== phases:\n'
printf '   %s\n' "${phases[@]}"
printf '   %-16s %5d s\n' "all" "$SECONDS"
