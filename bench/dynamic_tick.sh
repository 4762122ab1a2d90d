#!/usr/bin/env bash
# CPU time of one monitor tick against one refresh of `top -bn1`, measured here and now.
# Usage: bench/dynamic_tick.sh [build dir]   (default: build)
set -euo pipefail
build="${1:-build}"
bench="$build/bin/benchmarks"
[ -x "$bench" ] || { echo "build the benchmarks first: cmake --build $build --target benchmarks" >&2; exit 1; }

tick_us=$("$bench" --benchmark_filter='^BM_DynamicTick/' --benchmark_format=csv 2>/dev/null |
  awk -F, '/BM_DynamicTick/ { print $4 }')  # cpu_time column, in µs

runs=20
top_s=$( { /usr/bin/time -f '%U %S' bash -c "for i in \$(seq $runs); do top -bn1 >/dev/null; done"; } 2>&1 |
  awk '{ print $1 + $2 }')
top_us=$(awk -v s="$top_s" -v n="$runs" 'BEGIN { printf "%.0f", s * 1e6 / n }')

awk -v t="$tick_us" -v p="$top_us" 'BEGIN {
  printf "one tick:          %8.1f µs CPU\n", t
  printf "one top -bn1:      %8.0f µs CPU\n", p
  printf "top / tick:        %8.0f x\n", p / t
  printf "share of one core at one tick a second: %.4f %%\n", t / 1e6 * 100
}'
