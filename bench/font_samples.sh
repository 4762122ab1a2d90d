#!/usr/bin/env bash
# Times the font list and the font sample list on a fontconfig set up with thousands of
# generated families (copies of one installed font, each named anew, beside the machine's own
# fonts), and fc-list, the peer tool, listing the same families.
#
# Usage: bench/font_samples.sh [build-dir] [families]   (defaults: build, 3000; needs
# bin/benchmarks and bin/font_farm). Uses $DISPLAY, or starts an Xvfb of its own when unset.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
families=${2:-3000}
runs=20
source bench/common.sh

cleanup() {
    stop_xvfb
    [ -n "${farm:-}" ] && rm -rf "$farm"
}
trap cleanup EXIT

use_display_or_start_xvfb

# A small OpenType font makes a farm of a realistic kind without filling the disk.
template=/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf
[ -f "$template" ] || template=$(fc-match --format='%{file}' sans)
farm=$(mktemp -d)
mkdir -p "$farm/fonts" "$farm/cache"
"$build/bin/font_farm" "$template" "$farm/fonts" "$families"
cat >"$farm/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$farm/fonts</dir>
  <cachedir>$farm/cache</cachedir>
</fontconfig>
CONF
export FONTCONFIG_FILE="$farm/fonts.conf"
fc-cache "$farm/fonts"
listed=$(fc-list : family | wc -l)
printf 'template %s; %d generated families; fc-list lists %d faces\n' "$template" "$families" "$listed"

# One benchmark in a process of its own, so the sample list starts without a face loaded.
run() {
    "$build/bin/benchmarks" --benchmark_filter="^$1(/.*)?\$" --benchmark_format=json 2>/dev/null |
        python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(json.dumps(b))'
}
field() { python3 -c "import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])" "$1" "$2"; }

list=$(run BM_FontList)
list_ms=$(field "$list" real_time)
printf '%-34s %9.3f ms  (processor %.3f ms; %s entries; goal < 50 ms)\n' \
    "font list (fontconfig + sort)" "$list_ms" "$(field "$list" cpu_time)" "$(field "$list" entries)"

peer=$(per_run_ms fc-list : family familylang)
printf '%-34s %9.3f ms  ratio ours/peer %.3f\n' "fc-list : family familylang" "$peer" \
    "$(echo "scale=6; $list_ms / $peer" | bc)"

open=$(run BM_SampleListOpen)
printf '%-34s %9.3f ms  (processor %.3f ms; %s rows, %s faces loaded; goal < 200 ms)\n' \
    "sample list opens" "$(field "$open" real_time)" "$(field "$open" cpu_time)" \
    "$(field "$open" rows)" "$(field "$open" faces)"

for rows in 1 3; do
    scroll=$(run "BM_SampleListScroll/$rows")
    printf '%-34s %9.3f ms mean, %.3f ms slowest  (processor %.3f mean, %.3f slowest; %s steps; goal < 8 ms processor a step)\n' \
        "scroll step of $rows row(s), repaint" "$(field "$scroll" step_mean_ms)" \
        "$(field "$scroll" step_max_ms)" "$(field "$scroll" step_cpu_mean_ms)" \
        "$(field "$scroll" step_cpu_max_ms)" "$(field "$scroll" steps)"
    printf '%-34s %9.3f ms processor a step, while idle; %s faces made during steps\n' \
        "  faces made ahead between steps" "$(field "$scroll" fill_cpu_mean_ms)" \
        "$(field "$scroll" faces_in_steps)"
done
printf 'load average while measuring: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
