#!/usr/bin/env bash
# Resident memory of Vantrel idle after its start against the smallest Qt Widgets program's,
# each read from /proc/<pid>/status two seconds after its window maps, on an Xvfb of its own.
# With --heaptrack, Vantrel runs under heaptrack and the summary of what it holds follows.
#
# Usage: bench/memory.sh [build-dir] [--heaptrack]   (default: build; needs bin/Vantrel and
# bin/minimal_window)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
profile=${2:-}
source bench/common.sh
cleanup() {
    for pid in ${running:-}; do kill "$pid" 2>/dev/null || true; done
    stop_xvfb
    [ -n "${work:-}" ] && rm -rf "$work"
    return 0
}
trap cleanup EXIT
start_xvfb 1024x768x24

vantrel_work_folder

# Waits up to 30 s for a viewable window with exactly this title.
mapped() {
    for _ in $(seq 150); do
        xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
        sleep 0.2
    done
    echo "no window \"$1\" came" >&2
    exit 1
}
# Resident kilobytes of the process, two seconds after its window with this title mapped.
resident_kb() {
    local title=$1
    shift
    "$@" >/dev/null 2>&1 &
    local pid=$!
    running="${running:-} $pid"
    mapped "$title"
    sleep 2
    awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

minimal=$(resident_kb MinimalWindow "$build/bin/minimal_window")
vantrel=$(resident_kb TovikriziV2.00 "$work/Vantrel")
printf '%-36s %8d kB\n' "minimal Qt Widgets window" "$minimal"
printf '%-36s %8d kB   ratio %.2f (goal <= 1.5)\n' "Vantrel, idle after its start" \
    "$vantrel" "$(echo "scale=4; $vantrel / $minimal" | bc)"

if [ "$profile" = --heaptrack ]; then
    command -v heaptrack >/dev/null || { echo "heaptrack is not installed" >&2; exit 1; }
    # Started by its full path, so that the program, not heaptrack's own script, is ended;
    # heaptrack writes its file when the program has ended.
    (cd "$work" && exec heaptrack -o "$work/heap" "$work/Vantrel" >/dev/null 2>&1) &
    tracker=$!
    mapped TovikriziV2.00
    sleep 2
    pkill -f "^$work/Vantrel" || true
    wait "$tracker" || true
    heaptrack_print --print-leaks 1 --print-peaks 0 --print-allocators 0 \
        --print-temporary 0 -f "$work"/heap*.zst | sed -n "/MEMORY LEAKS/,\$p" | head -120
fi
