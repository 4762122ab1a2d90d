#!/usr/bin/env bash
# One window-class scan (our provider's walk plus the pane's lines) against the standard
# tree dump, `xwininfo -root -tree`, on a display of 2,000 top-level windows with two children
# and two grandchildren each (10,001 windows with the root). Prints both times and the ratio
# peer / ours, then the time of filling the pane with the scan's lines.
#
# Usage: bench/class_scan.sh [build-dir]   (default: build; needs bin/benchmarks and
# bin/window_maker). Always runs on an Xvfb of its own: the windows never reach a desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tops=2000
runs=5
source bench/common.sh

cleanup() {
    [ -n "${maker:-}" ] && kill "$maker" 2>/dev/null || true
    stop_xvfb
    return 0
}
trap cleanup EXIT

start_xvfb 1024x768x24

start_maker --tree "$tops"
maker=$started

# Real time in ms of a benchmark, and one of its counters.
bench() {
    "$build/bin/benchmarks" --benchmark_filter="$1" --benchmark_format=json \
        --benchmark_min_time=1 2>/dev/null |
        python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"], int(b[sys.argv[1]]))' "$2"
}

read -r ours_ms scanned <<<"$(bench '^BM_ScanWindowClasses$' windows)"
listed=$(xwininfo -root -tree | grep -c '^ *0x')
printf 'windows below the root on %s: %d (scanned by us: %d)\n' "$DISPLAY" "$listed" "$scanned"
printf '%-34s %10.3f ms\n' "ours (connect, walk, lines)" "$ours_ms"
peer=$(per_run_ms xwininfo -root -tree)
printf '%-34s %10.3f ms   peer / ours %.1f\n' "xwininfo -root -tree" "$peer" \
    "$(echo "scale=6; $peer / $ours_ms" | bc)"

read -r fill_ms lines <<<"$(bench '^BM_FillClassPane/2000$' lines)"
printf '%-34s %10.3f ms   (%d lines, drawing off, one repaint)\n' "filling the pane" "$fill_ms" "$lines"
