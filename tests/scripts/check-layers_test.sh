#!/usr/bin/env bash
# The layer check on small trees: a clean one passes, each kind of wrong include fails.
set -uo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A tree whose includes all run app -> groups -> platform.
mkdir -p "$tree"/{app,platform/vcl,scan/dynamic,scan/static,tester,companion}
echo '#include "scan/static/StaticGroup.h"' >"$tree/app/TFormMain.cpp"
echo '#include "platform/vcl/GroupHost.h"' >"$tree/scan/dynamic/DynamicGroup.cpp"
echo '#include "scan/static/PlatformLabel.h"' >>"$tree/scan/dynamic/DynamicGroup.cpp"
echo '#include "scan/static/StaticGroup.h"' >"$tree/scan/static/CpuReport.cpp"
echo '#include "platform/vcl/IniFile.h"' >"$tree/companion/TOrrelCG.cpp"

failures=0
expect() {  # expected exit status, description
    local rc
    "$check" "$tree" >/dev/null 2>&1
    rc=$?
    if [ "$rc" -ne "$1" ]; then
        echo "FAIL: $2 (exit $rc, expected $1)"
        failures=$((failures + 1))
    fi
}
expect 0 "a clean tree passes"

# Each wrong include alone makes the check fail.
cases=(
    'platform/vcl/Bad.cpp|#include "app/TFormMain.h"'
    'platform/vcl/Bad.h| #  include "scan/process/ProcessLine.h"'
    'platform/vcl/Bad.cpp|#include "tester/TLEDxxx.h"'
    'platform/vcl/Bad.cpp|#include "companion/Announcement.h"'
    'scan/static/Bad.cpp|#include "app/TFormMain.h"'
    'tester/Bad.cpp|#include "app/TFormMain.h"'
    'scan/dynamic/Bad.cpp|#include "scan/static/StaticGroup.h"'
    'tester/Bad.h|#include "scan/process/ClassGroup.h"'
    'companion/Bad.cpp|#include "app/TFormMain.h"'
)
for entry in "${cases[@]}"; do
    file="${entry%%|*}"
    echo "${entry#*|}" >"$tree/$file"
    expect 1 "$entry"
    rm "$tree/$file"
done

[ "$failures" -eq 0 ] && echo "layer check: all cases behave"
exit "$((failures > 0))"
