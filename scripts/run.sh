#!/usr/bin/env bash
# Builds Vantrel and Quillet (nothing else) and starts Vantrel. Without a usable display it
# starts one on Xvfb, waits for the main window, saves a screenshot and says where it and the
# report went.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

# Set before anything starts, so an interrupted run leaves nothing behind: the program, the
# companion it started on our display, and the display. Every step runs, whatever fails.
app=""
runtime=""
bin="${VANTREL_RUN_BIN:-$PWD/build/bin}"
cleanup() {
  set +e
  if [ -n "$app" ]; then
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
  fi
  if [ -n "${XVFB_PID:-}" ]; then
    pkill -KILL -f "^$bin/Quillet( |\$)" 2>/dev/null
    stop_xvfb
  fi
  [ -n "$runtime" ] && rm -rf "$runtime"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# VANTREL_RUN_BIN: run the programs of that folder as they are, without setting up or building.
if [ -z "${VANTREL_RUN_BIN:-}" ]; then
  scripts/setup.sh --run
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF
  cmake --build build -j "$(nproc)" --target Vantrel Quillet
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  trap - EXIT INT TERM
  exec "$bin/Vantrel"
fi

start_xvfb 1024x768x24
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  export XDG_RUNTIME_DIR="$runtime"
fi
"$bin/Vantrel" &
app=$!
for _ in $(seq 100); do
  xwininfo -name "TovikriziV2.00" 2>/dev/null | grep -q IsViewable && break
  sleep 0.2
done
sleep 1
shot="$PWD/vantrel-screenshot.png"
import -window root "$shot"
echo "Vantrel runs on the virtual display $DISPLAY (pid $app)."
echo "Screenshot: $shot"
report="$bin/检测报告.txt"
[ -f "$report" ] && echo "Detection report: $report"
echo "Press Ctrl+C to stop."
wait "$app" || true
