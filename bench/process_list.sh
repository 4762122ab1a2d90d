#!/usr/bin/env bash
# Lists 2,000 top-level windows with our provider and with the peer tools (xwininfo -root
# -children; wmctrl -lp where a window manager keeps a client list) on one display, and
# prints the time of each and the ratio ours / peer (below 1: we are faster).
#
# Usage: bench/process_list.sh [build-dir]   (default: build; needs bin/benchmarks and
# bin/window_maker). Uses $DISPLAY, or starts an Xvfb of its own when it is unset.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
windows=2000
runs=20

cleanup() {
    [ -n "${maker:-}" ] && kill "$maker" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "${fifo:-}" ] && rm -f "$fifo"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
    exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
    xvfb=$!
    read -r number <&3
    export DISPLAY=":$number"
fi

fifo=$(mktemp -u)
mkfifo "$fifo"
"$build/bin/window_maker" --count "$windows" >"$fifo" &
maker=$!
read -r _ <"$fifo"  # "ready": every window exists

# Milliseconds per run of a command, averaged over $runs runs.
per_run_ms() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || return 1; done
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / $runs / 1000000" | bc
}

ours=$("$build/bin/benchmarks" --benchmark_filter='^BM_ListTopLevelWindows$' --benchmark_format=json \
    --benchmark_min_time=0.5 2>/dev/null |
    python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"], int(b["windows"]))')
read -r ours_ms listed <<<"$ours"
printf 'windows on %s: %d (listed by us: %d)\n' "$DISPLAY" "$windows" "$listed"
printf '%-28s %10.3f ms\n' "ours (connect + list)" "$ours_ms"

xwininfo -root -children >/dev/null
peer=$(per_run_ms xwininfo -root -children)
printf '%-28s %10.3f ms   ratio ours/peer %.3f\n' "xwininfo -root -children" "$peer" \
    "$(echo "scale=6; $ours_ms / $peer" | bc)"

if wmctrl -lp >/dev/null 2>&1; then
    peer=$(per_run_ms wmctrl -lp)
    printf '%-28s %10.3f ms   ratio ours/peer %.3f\n' "wmctrl -lp" "$peer" \
        "$(echo "scale=6; $ours_ms / $peer" | bc)"
else
    echo "wmctrl -lp: no window manager client list on this display; skipped"
fi
