#!/usr/bin/env bash
# Wall time of one drive report: over 24 scripted drives, over a table of 30 mounts, over this
# machine, and with a FUSE mount that never answers statfs (first report and later ones), next
# to one `df` over this machine's mounts. The hung mount lives in a mount namespace of this
# script's own, so nothing else on the machine ever sees it.
# Usage: bench/drive_report.sh [build dir]   (default: build)
set -euo pipefail
build="$(cd "${1:-build}" && pwd)"
bench="$build/bin/benchmarks"
helper="$build/bin/hung_fuse"
for f in "$bench" "$helper"; do
  [ -x "$f" ] || { echo "build first: cmake --build $build --target benchmarks hung_fuse" >&2; exit 1; }
done

# Benchmark CSV lines into "name  time ms".
table() {
  awk -F, '/^"BM_/ {
    name = $1; gsub(/"/, "", name); sub(/\/.*/, "", name)
    unit = $5; gsub(/"/, "", unit)
    ms = $3 * (unit == "us" ? 0.001 : unit == "ns" ? 0.000001 : unit == "s" ? 1000 : 1)
    printf "%-32s %10.3f ms\n", name, ms
  }'
}

"$bench" --benchmark_filter='BM_DriveReport_(Fake24Drives|Linux30Mounts|ThisMachine)' \
  --benchmark_format=csv 2>/dev/null | table

runs=50
df_s=$( { /usr/bin/time -f '%e' bash -c "for i in \$(seq $runs); do df -B1 >/dev/null; done"; } 2>&1 | tail -n 1)
awk -v s="$df_s" -v n="$runs" 'BEGIN { printf "%-32s %10.3f ms\n", "one df -B1", s * 1000 / n }'

own=(--mount --propagation private)
[ "$(id -u)" -eq 0 ] || own=(--user --map-root-user "${own[@]}")
results=$(unshare "${own[@]}" bash -s "$bench" "$helper" <<'INNER'
set -euo pipefail
bench="$1" helper="$2"
dir=$(mktemp -d)
"$helper" "$dir" &
fuse=$!
# Ending the file system's program releases the workers still blocked in it.
trap '{ kill -9 $fuse; wait $fuse; } 2>/dev/null || true; umount -l "$dir" 2>/dev/null || true; rmdir "$dir"' EXIT
for _ in $(seq 100); do grep -q " $dir " /proc/self/mountinfo && break; sleep 0.05; done
grep -q " $dir " /proc/self/mountinfo || { echo "the hung FUSE mount did not appear" >&2; exit 1; }
"$bench" --benchmark_filter='BM_DriveReport_HungFuse' --benchmark_format=csv 2>/dev/null
INNER
)
table <<<"$results"
echo "goal: under 10 ms without the hung mount; under the 2000 ms bound + 10 ms with it"
