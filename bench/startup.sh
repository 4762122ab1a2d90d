#!/usr/bin/env bash
# Start-up time as the user sees it, on a display of 2,000 top-level windows with two children
# and two grandchildren each (10,001 windows with the root): from the exec to the mapping of
# Vantrel's main window (the start-up picture maps first), and of the smallest Qt Widgets
# window, each the median of several runs in this one script. Prints when the picture maps
# and its ratio to the minimal program's whole start, Vantrel's time beyond the
# start-up picture's 1000 ms, the ratio of that to the minimal program's whole start (goal:
# at most 1.0), the part of it that comes after the picture has been on the screen for its
# second (the rest is the program's own start before the picture maps), and the time each
# start-up scanner took in one more run; then the start beside one client holding a huge tree.
#
# Usage: bench/startup.sh [build-dir]   (default: build; needs bin/Vantrel, bin/map_clock,
# bin/minimal_window and bin/window_maker). Always runs on an Xvfb of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
tops=2000
runs=5

source bench/common.sh
cleanup() {
    [ -n "${maker:-}" ] && kill "$maker" 2>/dev/null || true
    stop_xvfb
    [ -n "${work:-}" ] && rm -rf "$work"
    return 0
}
trap cleanup EXIT
start_xvfb 1024x768x24

vantrel_work_folder

start_maker --tree "$tops"
maker=$started

# The median of the numbers on standard input.
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# Starts "$@" $runs times; prints the median time at which the window named $1 maps, and
# with a second name, the median time from that window's mapping to the first one's and the
# median time at which that window maps.
timed_starts() {
    local name=$1 first=$2
    shift 2
    local out ends=() gaps=() firsts=()
    for ((i = 0; i < runs; i++)); do
        out=$("$build/bin/map_clock" "$name" "$@" 2>/dev/null)
        ends+=("$(awk -v n="$name" '$1 == n { print $2 }' <<<"$out")")
        if [ "$first" != - ]; then
            gaps+=("$(awk -v n="$name" -v f="$first" '$1 == f && !p { p = $2 } $1 == n { print $2 - p }' <<<"$out")")
            firsts+=("$(awk -v f="$first" '$1 == f { print $2; exit }' <<<"$out")")
        fi
    done
    printf '%s\n' "${ends[@]}" | median
    if [ "$first" != - ]; then
        printf '%s\n' "${gaps[@]}" | median
        printf '%s\n' "${firsts[@]}" | median
    fi
}

minimal=$(timed_starts MinimalWindow - "$build/bin/minimal_window")
{
    read -r vantrel
    read -r after_picture
    read -r picture
} < <(timed_starts TovikriziV2.00 StaPIC "$work/Vantrel")
beyond=$(echo "$vantrel - 1000" | bc)
tail_ms=$(echo "$after_picture - 1000" | bc)
ratio() { echo "scale=4; $1 / $minimal" | bc; }

printf 'windows below the root on %s: %d, medians of %d starts\n' "$DISPLAY" $((tops * 5)) "$runs"
printf '%-44s %8.1f ms\n' "minimal Qt Widgets window" "$minimal"
printf '%-44s %8.1f ms   ratio to the minimal start %.2f (goal <= 1.10)\n' \
    "Vantrel start-up picture" "$picture" "$(ratio "$picture")"
printf '%-44s %8.1f ms\n' "Vantrel main window (report written)" "$vantrel"
printf '%-44s %8.1f ms   ratio to the minimal start %.2f (goal <= 1.0)\n' \
    "beyond 1000 ms" "$beyond" "$(ratio "$beyond")"
printf '%-44s %8.1f ms   ratio to the minimal start %.2f (goal <= 0.20)\n' \
    "of that, after the picture's mapped second" "$tail_ms" "$(ratio "$tail_ms")"
[ -s "$work/检测报告.txt" ] || { echo "no report was written" >&2; exit 1; }
echo "time in each start-up scanner (one more run):"
VANTREL_REPORT_TIMINGS=1 "$build/bin/map_clock" TovikriziV2.00 "$work/Vantrel" 2>&1 >/dev/null |
    grep -F 'ms' || true

# One client holding a huge tree of windows ($HUGE: children and grandchildren of one
# top-level window, "1100 1000" unless set: 1,101,101 windows): the report's class scan stops
# after a second or 100,000 windows, so the main window still comes.
read -r huge_children huge_grandchildren <<<"${HUGE:-1100 1000}"
kill "$maker"
wait "$maker" 2>/dev/null || true
maker=""
start_maker --huge "$huge_children" "$huge_grandchildren"
maker=$started
huge=$(timed_starts TovikriziV2.00 - "$work/Vantrel")
printf '%-44s %8.1f ms   (%d x %d windows in one tree)\n' "Vantrel main window beside a huge tree" \
    "$huge" "$huge_children" "$huge_grandchildren"
