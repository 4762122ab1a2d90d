#!/usr/bin/env bash
# The report from a terminal against what a technician would run instead, on this machine in
# one run, without a display: `Vantrel --report` (text, and JSON), `inxi -Fxz` and `hardinfo -r
# -m computer.so -m devices.so` (its whole report runs benchmarks for over a minute). For each:
# the median wall time of $runs runs and the largest resident memory (GNU time's maximum RSS).
# Goal: Vantrel at most 0.25 of the fastest peer's time, and at most the smallest peer's
# memory; the last lines say whether it is met.
#
# Usage: bench/report_peers.sh [build-dir]   (default: build; needs bin/Vantrel). Installs
# inxi, hardinfo and GNU time through apt-get when they are missing (as root or with sudo).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${RUNS:-5}

missing=()
command -v inxi >/dev/null || missing+=(inxi)
command -v hardinfo >/dev/null || missing+=(hardinfo)
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# Runs "$@" $runs times without a display; prints "median-ms max-rss-kB".
measure() {
  local times=() rss=0 start end kb
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" \
      /usr/bin/time -f %M -o "$work/rss" "$@" >/dev/null 2>"$work/err" ||
      { echo "failed: $* ($(tail -n 1 "$work/err"))" >&2; return 1; }
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    kb=$(tail -n 1 "$work/rss")
    ((kb > rss)) && rss=$kb
  done
  printf '%s\n' "${times[@]}" | sort -n | awk -v rss="$rss" \
    '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)], rss }'
}

declare -A ms kb
run() {
  local name=$1 result
  shift
  result=$(measure "$@")
  ms[$name]=${result% *}
  kb[$name]=${result#* }
  printf '%-28s %8s ms %10s kB\n' "$name" "${ms[$name]}" "${kb[$name]}"
}

echo "median of $runs runs, largest resident memory; no display"
run "Vantrel --report" "$build/bin/Vantrel" --report
run "Vantrel --report json" "$build/bin/Vantrel" --report --format=json
run "inxi -Fxz" inxi -Fxz
run "hardinfo -r (2 modules)" hardinfo -r -m computer.so -m devices.so

fastest=$(printf '%s\n' "${ms[inxi -Fxz]}" "${ms[hardinfo -r (2 modules)]}" | sort -n | head -1)
smallest=$(printf '%s\n' "${kb[inxi -Fxz]}" "${kb[hardinfo -r (2 modules)]}" | sort -n | head -1)
ratio=$(echo "scale=3; ${ms[Vantrel --report]} / $fastest" | bc)
echo "time: $ratio of the fastest peer's (goal at most 0.25):" \
  "$( (($(echo "$ratio <= 0.25" | bc))) && echo met || echo missed)"
echo "memory: ${kb[Vantrel --report]} kB against the smallest peer's $smallest kB:" \
  "$( ((kb[Vantrel --report] <= smallest)) && echo met || echo missed)"
