#!/usr/bin/env bash
# Builds and runs every test: once in a normal build, once under AddressSanitizer and
# UndefinedBehaviorSanitizer. The tests never touch the user's session: this script starts an
# Xvfb display, a session bus and a runtime folder of its own, and removes all three at exit,
# also when a step fails or the run is interrupted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

runtime=""
bus_pid=""
cleanup() {
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  stop_xvfb
  [ -n "$runtime" ] && rm -rf "$runtime"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Each phase says how long it took, so a slow one shows in CI's log.
phase() {  # name, command...
  local name="$1" start=$SECONDS
  shift
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

phase "set-up" scripts/setup.sh

# Nothing of the caller's session reaches the tests.
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
runtime=$(mktemp -d /tmp/vantrel-test-XXXXXX)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
start_xvfb 1024x768x24
# The end-to-end binary starts a display of its own unless told which one to use; ctest runs
# each of its tests as a process of its own, and they all share this one.
export VANTREL_TEST_DISPLAY="$DISPLAY"
{
  read -r DBUS_SESSION_BUS_ADDRESS
  read -r bus_pid
} < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS
echo "Tests run on display $DISPLAY, session bus pid $bus_pid, runtime folder $runtime."

jobs=$(nproc)
# Clones in other folders share the compiler cache, which also keeps the files that use the
# precompiled headers.
export CCACHE_BASEDIR="$PWD" CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
phase "normal build" bash -c "cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_TESTS=ON -DVANTREL_WERROR=ON && cmake --build build -j $jobs"
phase "normal tests" ctest --test-dir build --output-on-failure -j "$jobs"

# Qt and fontconfig keep caches until exit; leak reports from them would only be noise.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The benchmarks measure the normal build; the sanitizer build makes only what its tests run.
phase "sanitizer build" bash -c "cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVANTREL_SANITIZE=ON -DVANTREL_TESTS=ON -DVANTREL_BENCHMARKS=OFF &&
  cmake --build build-asan -j $jobs"
phase "sanitizer tests" ctest --test-dir build-asan --output-on-failure -j "$jobs"
