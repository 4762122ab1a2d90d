#!/usr/bin/env bash
# Start-up time as the user sees it, on a display of 2,000 top-level windows with two children
# and two grandchildren each (10,001 windows with the root): from the exec to the mapping of
# Vantrel's main window (the start-up picture maps first), and of the smallest Qt Widgets
# window, each the median of several runs in this one script. Prints Vantrel's time beyond the
# start-up picture's 1000 ms, the ratio of that to the minimal program's whole start (goal:
# at most 1.0), and the time each start-up scanner took in the last run.
#
# Usage: bench/startup.sh [build-dir]   (default: build; needs bin/Vantrel, bin/map_clock,
# bin/minimal_window and bin/window_maker). Always runs on an Xvfb of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
tops=2000
runs=5

cleanup() {
    [ -n "${maker:-}" ] && kill "$maker" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    [ -n "${work:-}" ] && rm -rf "$work"
    return 0
}
trap cleanup EXIT

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null)
xvfb=$!
read -r number <&3
export DISPLAY=":$number"

# The program writes its report beside itself and takes a lock per user: a folder of its own,
# without the companion, so nothing else starts.
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
cp "$build/bin/Vantrel" "$work/"

"$build/bin/window_maker" --tree "$tops" >"$work/maker.out" &
maker=$!
until grep -q ready "$work/maker.out" 2>/dev/null; do
    kill -0 "$maker" || { echo "window_maker failed" >&2; exit 1; }
    read -r -t 0.05 <&3 || true  # a short wait without sleep(1)'s whole second
done

# Milliseconds until the window named $1 maps, median of $runs starts of the rest.
median_ms() {
    local name=$1
    shift
    local times=()
    for ((i = 0; i < runs; i++)); do
        times+=("$("$build/bin/map_clock" "$name" "$@" 2>/dev/null | awk -v n="$name" '$1 == n { print $2 }')")
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

minimal=$(median_ms MinimalWindow "$build/bin/minimal_window")
vantrel=$(median_ms TovikriziV2.00 env VANTREL_REPORT_TIMINGS=1 "$work/Vantrel")
beyond=$(echo "$vantrel - 1000" | bc)

printf 'windows below the root on %s: %d\n' "$DISPLAY" $((tops * 5))
printf '%-40s %8.1f ms\n' "minimal Qt Widgets window" "$minimal"
printf '%-40s %8.1f ms\n' "Vantrel main window (report written)" "$vantrel"
printf '%-40s %8.1f ms   ratio to the minimal start %.2f (goal <= 1.0)\n' \
    "beyond the 1000 ms start-up picture" "$beyond" "$(echo "scale=4; $beyond / $minimal" | bc)"
[ -s "$work/检测报告.txt" ] || { echo "no report was written" >&2; exit 1; }
echo "time in each start-up scanner (one more run):"
"$build/bin/map_clock" TovikriziV2.00 env VANTREL_REPORT_TIMINGS=1 "$work/Vantrel" 2>&1 >/dev/null |
    grep -F 'ms' || true
