#!/usr/bin/env bash
# Builds Vantrel and Quillet and starts Vantrel. Without a usable display it starts one on
# Xvfb, waits for the main window, saves a screenshot and says where it and the report went.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
bin="$PWD/build/bin"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$bin/Vantrel"
fi

source scripts/xvfb.sh
start_xvfb 1024x768x24
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 700 "$XDG_RUNTIME_DIR"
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
trap 'kill $app 2>/dev/null; kill $XVFB_PID 2>/dev/null' EXIT INT TERM
wait $app
