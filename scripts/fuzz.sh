#!/usr/bin/env bash
# Runs every fuzz target of the parsers for SECONDS each (default 60) with libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer, starting from the kept corpus in fuzz/corpus.
# New inputs go to build-fuzz/corpus; a failing input is saved in build-fuzz/artifacts and the
# script stops there. Needs clang-14 and libclang-rt-14-dev (installed when missing).
#   scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
((${#targets[@]})) || targets=(IniFile WrapText ProcessLine WindowTexts ProcText Drives CompositorReplies)

if ! command -v clang++-14 >/dev/null || ! dpkg-query -W libclang-rt-14-dev >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get install -y --no-install-recommends clang-14 libclang-rt-14-dev
fi
scripts/setup.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
  -DVANTREL_FUZZ=ON -DVANTREL_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]/%/_fuzz}"

mkdir -p build-fuzz/artifacts
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target: $seconds s"
  "build-fuzz/bin/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/artifacts/${target}-" \
    "build-fuzz/corpus/$target" "fuzz/corpus/$target" 2>&1 |
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::new_units_added|==[0-9]+==ERROR|.*property failed|SUMMARY)' || true
  if ls "build-fuzz/artifacts/${target}-"* >/dev/null 2>&1; then
    echo "$target found a failing input: $(ls build-fuzz/artifacts/${target}-*)" >&2
    exit 1
  fi
done
