#!/usr/bin/env bash
# Fails when an include runs against the layers: app/ -> groups (scan/, tester/) -> platform/.
#   - platform/ includes nothing of app/, scan/, tester/ or companion/;
#   - a group includes nothing of app/ (it sees the main window through its host) nor of
#     companion/, and no other folder's *Group.h (the main window wires calls across groups;
#     another group's pure-logic headers are fine);
#   - the companion includes nothing of the main program.
# Usage: check-layers.sh [source root]; prints each offending line.
set -uo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root" || exit 2

status=0
offend() {  # rule, then grep output lines "file:line:text"
    local rule="$1" hits="$2"
    [ -z "$hits" ] && return
    printf '%s\n' "$hits" | sed "s|^|$rule: |" >&2
    status=1
}
includes() {  # folder, pattern of the included path
    [ -d "$1" ] || return 0
    grep -rnE --include='*.h' --include='*.cpp' --include='*.inl' \
        "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($2)" "$1"
}

offend "platform uses a program or group" "$(includes platform 'app/|scan/|tester/|companion/')"
for group in scan tester; do
    offend "group uses the main program" "$(includes "$group" 'app/|companion/')"
done
offend "companion uses the main program" "$(includes companion 'app/|scan/|tester/')"

# Another folder's group part: scan/dynamic/X.cpp may include scan/dynamic/*Group.h only.
while IFS=: read -r file line text; do
    included=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
    if [ "$(dirname "$included")" != "$(dirname "$file")" ]; then
        offend "group uses another group" "$file:$line:$text"
    fi
done < <(for group in scan tester; do includes "$group" '[^"]*Group\.h"'; done)

[ "$status" -eq 0 ] && echo "layers: every include runs app -> groups -> platform"
exit "$status"
