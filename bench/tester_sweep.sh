#!/usr/bin/env bash
# The display tester's vertical line sweep (1 ms interval) for 5 s on an Xvfb of its own at
# 1024 x 768: ticks per second, counted from the line's own movement on the screen, and the
# processor time Vantrel itself took, as a share of one core. For comparison it then runs a
# bare 1 ms timer that does no work, which shows what this machine delivers right now: how
# often it wakes a program, and how many intervals end (1,000 a second). The sweep's timer
# counts every interval that ended, so a late wake-up moves the line by all of them.
#
# Usage: bench/tester_sweep.sh [build-dir]   (default: build; needs bin/Vantrel and
# bin/sweep_probe of a normal, not a sanitizer, build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=5
for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 1; }
done
[ -x "$build/bin/Vantrel" ] && [ -x "$build/bin/sweep_probe" ] ||
    { echo "build first: cmake --build $build --target Vantrel sweep_probe" >&2; exit 1; }

source scripts/xvfb.sh
cleanup() {
    [ -n "${vantrel:-}" ] && kill "$vantrel" 2>/dev/null || true
    stop_xvfb
    [ -n "${work:-}" ] && rm -rf "$work"
}
trap cleanup EXIT

# Always a display of our own: the tester covers the screen and the script clicks on it.
start_xvfb 1024x768x24 || start_xvfb 1024x768x24
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work"
cp "$build/bin/Vantrel" "$work/"  # its report lands beside it, not in the build

"$work/Vantrel" >"$work/vantrel.log" 2>&1 &
vantrel=$!
fail() {
    echo "$1" >&2
    cat "$work/vantrel.log" >&2
    exit 1
}
# Waits up to 30 s for a viewable window with exactly this title.
mapped() {
    for _ in $(seq 150); do
        xwininfo -name "$1" 2>/dev/null | grep -q IsViewable && return 0
        sleep 0.2
    done
    return 1
}
mapped "TovikriziV2.00" || fail "the main window did not come"
# 检测[&M] -> 启动『显示器检测』 (the start-up picture may still be going: try again)
for _ in $(seq 10); do
    xdotool search --onlyvisible --name '^TovikriziV2.00$' windowfocus --sync key alt+m \
        2>/dev/null && break
    sleep 0.5
done
sleep 0.5
xdotool key Return
mapped "显示器检测小精灵" || fail "the tester did not open"
sleep 1
xdotool mousemove $((212 + 16)) $((768 - 139 + 78 + 16)) click 1  # the vertical sweep button
# Running once the line moves.
for _ in $(seq 50); do
    read -r _ moved _ _ < <("$build/bin/sweep_probe" 0.2)
    [ "$moved" -gt 0 ] && break
done
[ "$moved" -gt 0 ] || fail "the sweep did not start"

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$vantrel/stat"; }  # user + system
before=$(cpu_ticks)
read -r _ ticks _ elapsed < <("$build/bin/sweep_probe" "$seconds" 10)
after=$(cpu_ticks)
read -r _ wakeups _ bare _ intervals < <("$build/bin/sweep_probe" --timer "$seconds")

awk -v t="$ticks" -v e="$elapsed" -v c=$((after - before)) -v hz="$(getconf CLK_TCK)" \
    -v wk="$wakeups" -v b="$bare" -v iv="$intervals" -v loadavg="$(cut -d' ' -f1-3 /proc/loadavg)" -v cores="$(nproc)" 'BEGIN {
  printf "sweep ticks per second:        %7.0f   (1000 at most)\n", t / e
  printf "Vantrel CPU, share of 1 core:  %7.1f %% (goal < 20 %%)\n", 100 * c / hz / e
  printf "bare 1 ms timer, wake-ups/s:   %7.0f   (intervals ended: %.0f/s)\n", wk / b, iv / b
  printf "sweep / bare timer:            %7.2f   (goal >= 0.97)\n", (t / e) / (wk / b)
  printf "load average %s on %d cores\n", loadavg, cores
}'
