#!/usr/bin/env bash
# Lists 2,000 top-level windows with our provider and with the peer tools (xwininfo -root
# -children; wmctrl -lp where a window manager keeps a client list) on one display, and
# prints the time of each and the ratio ours / peer (below 1: we are faster); then the same
# 2,000 windows with 64 KB titles and classes against short ones.
#
# Then the same under a window manager (openbox, started when none runs), without and with
# one client's huge window tree ($TREE: children and grandchildren of one override-redirect
# top-level window, "100000 10" unless set), and the ratio of the two listing times.
#
# Last, the native windows of a Wayland compositor: a headless sway of our own (run as user
# 65534 when we are root, since sway refuses root) with 200 windows of a native Qt client,
# listed by our provider against swaymsg -t get_tree run as a process.
#
# Usage: bench/process_list.sh [build-dir]   (default: build; needs bin/benchmarks and
# bin/window_maker; bin/wayland_windows for the last part). Uses $DISPLAY, or starts an Xvfb of its own when it is unset.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
windows=2000
native=200
runs=20
source bench/common.sh
read -r tree_children tree_grandchildren <<<"${TREE:-100000 10}"

# The tree's maker goes first and the server is waited for: freeing a million windows takes
# it a while, and no server of ours may outlive the script.
cleanup() {
    [ -n "${tree:-}" ] && kill "$tree" 2>/dev/null || true
    [ -n "${maker:-}" ] && kill "$maker" 2>/dev/null || true
    [ -n "${manager:-}" ] && kill "$manager" 2>/dev/null || true
    [ -n "${client:-}" ] && kill "$client" 2>/dev/null || true
    if [ -n "${sway:-}" ]; then
        kill "$sway" 2>/dev/null || true
        wait "$sway" 2>/dev/null || true
    fi
    [ -n "${sway_dir:-}" ] && rm -rf "$sway_dir"
    stop_xvfb
}
trap cleanup EXIT

use_display_or_start_xvfb

# Milliseconds per listing of our provider (the median of 5 runs of half a second each) and
# the number of lines: $1 is the benchmark, BM_ListTopLevelWindows (a new connection each
# time) or BM_RelistTopLevelWindows (one connection, as the automatic refresh lists).
ours() {
    "$build/bin/benchmarks" --benchmark_filter="^$1\$" --benchmark_format=json \
        --benchmark_min_time=0.5 --benchmark_repetitions=5 2>/dev/null |
        python3 -c 'import json,sys
b=[b for b in json.load(sys.stdin)["benchmarks"] if b.get("aggregate_name")=="median"][0]
print(b["real_time"], int(b.get("windows", 0)))'
}

# Prints our time and the peers' on the display as it is now.
against_peers() {
    local ours_ms listed peer
    read -r ours_ms listed <<<"$(ours BM_ListTopLevelWindows)"
    printf 'windows on %s: %d (listed by us: %d)\n' "$DISPLAY" "$windows" "$listed"
    printf '%-30s %10.3f ms\n' "ours (connect + list)" "$ours_ms"

    xwininfo -root -children >/dev/null
    peer=$(per_run_ms xwininfo -root -children)
    printf '%-30s %10.3f ms   ratio ours/peer %.3f\n' "xwininfo -root -children" "$peer" \
        "$(echo "scale=6; $ours_ms / $peer" | bc)"

    if wmctrl -lp >/dev/null 2>&1; then
        peer=$(per_run_ms wmctrl -lp)
        printf '%-30s %10.3f ms   ratio ours/peer %.3f\n' "wmctrl -lp" "$peer" \
            "$(echo "scale=6; $ours_ms / $peer" | bc)"
    else
        echo "wmctrl -lp: no window manager client list on this display; skipped"
    fi
}

manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Waits until the manager we started has settled (less than 10 ms of CPU in a second): a busy
# manager delays every request of the server.
settle() {
    [ -n "${manager:-}" ] || return 0
    local before
    for _ in $(seq 300); do
        before=$(awk '{ print $14 + $15 }' "/proc/$manager/stat")
        sleep 1
        [ $(($(awk '{ print $14 + $15 }' "/proc/$manager/stat") - before)) -le 1 ] && break
    done
}

echo "== without a window manager"
manager_running && echo "(a window manager already runs on $DISPLAY)"
start_maker --count "$windows"
maker=$started
against_peers

# The same number of windows, each with a 64 KB title (_NET_WM_NAME and WM_NAME) and a 64 KB
# WM_CLASS instance part, as a hostile client makes them: a line shows only so much of each.
read -r short_ms _ <<<"$(ours BM_ListTopLevelWindows)"
kill "$maker"
wait "$maker" 2>/dev/null || true
start_maker --long "$windows" 65536
maker=$started
read -r long_ms listed <<<"$(ours BM_ListTopLevelWindows)"
printf '%d windows with 64 KB texts (listed: %d)\n' "$windows" "$listed"
printf '%-30s %7.3f ms short titles %9.3f ms 64 KB titles   ratio %.3f\n' \
    "ours (connect + list)" "$short_ms" "$long_ms" "$(echo "scale=6; $long_ms / $short_ms" | bc)"
kill "$maker"
wait "$maker" 2>/dev/null || true
start_maker --count "$windows"
maker=$started

under_a_manager() {
    echo
    echo "== under a window manager, without and with a huge window tree"
    if ! manager_running; then
        if ! command -v openbox >/dev/null; then
            echo "no window manager and no openbox: skipped"
            return 0
        fi
        # The windows come again once it runs: it manages new windows faster than a crowd that
        # is there when it starts. Its stock configuration, so a user's file changes nothing.
        kill "$maker"
        wait "$maker" 2>/dev/null || true
        config=()
        [ -r /etc/xdg/openbox/rc.xml ] && config=(--config-file /etc/xdg/openbox/rc.xml)
        openbox --sm-disable "${config[@]}" >/dev/null 2>&1 &
        manager=$!
        for _ in $(seq 100); do manager_running && break; sleep 0.1; done
        start_maker --count "$windows"
        maker=$started
        # Until its client list holds every window.
        for _ in $(seq 1200); do
            managed=$(xprop -root -len 1000000 _NET_CLIENT_LIST 2>/dev/null | tr ',' '\n' | wc -l)
            [ "$managed" -ge "$windows" ] && break
            sleep 0.5
        done
        settle
    fi
    against_peers
    read -r plain_ms _ <<<"$(ours BM_ListTopLevelWindows)"
    read -r plain_re _ <<<"$(ours BM_RelistTopLevelWindows)"

    start_maker --huge "$tree_children" "$tree_grandchildren"
    tree=$started
    settle
    read -r tree_ms listed <<<"$(ours BM_ListTopLevelWindows)"
    read -r tree_re _ <<<"$(ours BM_RelistTopLevelWindows)"
    printf 'huge tree: one top-level window holding %d x %d windows (lines listed: %d)\n' \
        "$tree_children" "$tree_grandchildren" "$listed"
    printf '%-30s %10s %12s %8s\n' "" "without" "with tree" "ratio"
    printf '%-30s %7.3f ms %9.3f ms %8.3f\n' "ours (connect + list)" "$plain_ms" "$tree_ms" \
        "$(echo "scale=6; $tree_ms / $plain_ms" | bc)"
    printf '%-30s %7.3f ms %9.3f ms %8.3f\n' "ours (relist, one connection)" "$plain_re" "$tree_re" \
        "$(echo "scale=6; $tree_re / $plain_re" | bc)"
}
under_a_manager

# The native windows of sway against swaymsg -t get_tree, which pays for a process each run as
# a peer tool does; our provider connects anew at each listing, as the process list does.
native_under_sway() {
    echo
    echo "== native windows of a Wayland compositor (headless sway)"
    local tool as_user=() sock wayland fifo ours_ms listed peer peer_args
    for tool in sway swaymsg; do
        command -v "$tool" >/dev/null || { echo "$tool not installed: skipped"; return 0; }
    done
    if [ "$(id -u)" -eq 0 ]; then
        command -v setpriv >/dev/null || { echo "setpriv not installed: skipped"; return 0; }
        as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
    # sway's runtime folder, its user's alone; sway names its sockets in a file there.
    sway_dir=$(mktemp -d)
    ((${#as_user[@]})) && chown 65534:65534 "$sway_dir"
    chmod 700 "$sway_dir"
    printf '%s\n' 'printf "%s\n%s\n" "$SWAYSOCK" "$WAYLAND_DISPLAY" >"$XDG_RUNTIME_DIR/named.part"' \
        'mv "$XDG_RUNTIME_DIR/named.part" "$XDG_RUNTIME_DIR/named"' >"$sway_dir/named.sh"
    printf '%s\n' 'xwayland disable' 'for_window [app_id=".*"] floating enable' \
        "exec sh $sway_dir/named.sh" >"$sway_dir/config"
    local session=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$sway_dir"
        XDG_RUNTIME_DIR="$sway_dir" LANG=C.UTF-8)
    "${as_user[@]}" "${session[@]}" WLR_BACKENDS=headless WLR_RENDERER=pixman \
        WLR_LIBINPUT_NO_DEVICES=1 sway -c "$sway_dir/config" >/dev/null 2>&1 &
    sway=$!
    for _ in $(seq 300); do
        [ -e "$sway_dir/named" ] && break
        kill -0 "$sway" 2>/dev/null || break
        sleep 0.1
    done
    if ! { read -r sock && read -r wayland; } 2>/dev/null <"$sway_dir/named"; then
        echo "sway did not start: skipped"
        return 0
    fi
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    "${as_user[@]}" "${session[@]}" WAYLAND_DISPLAY="$wayland" "$build/bin/wayland_windows" \
        "$native" "native window" org.example.Bench >"$fifo" 2>/dev/null &
    client=$!
    read -r _ <"$fifo" || true
    rm -f "$fifo"

    read -r ours_ms listed <<<"$(SWAYSOCK="$sock" WAYLAND_DISPLAY="$sway_dir/$wayland" \
        XDG_RUNTIME_DIR="$sway_dir" ours BM_ListNativeWindows)"
    printf 'native windows on sway: %d (in its tree: %d, listed by us: %d)\n' "$native" \
        "$(swaymsg -s "$sock" -t get_tree | grep -c '"app_id": "org.example.Bench"')" "$listed"
    printf '%-30s %10.3f ms\n' "ours (connect + list)" "$ours_ms"
    swaymsg -s "$sock" -t get_tree >/dev/null
    # As a user runs it (the reply pretty-printed), and raw, its least work.
    for peer_args in "-t get_tree" "-r -t get_tree"; do
        # shellcheck disable=SC2086
        peer=$(per_run_ms swaymsg -s "$sock" $peer_args)
        printf '%-30s %10.3f ms   ratio ours/peer %.3f (goal: 1.0 or less)\n' \
            "swaymsg $peer_args" "$peer" "$(echo "scale=6; $ours_ms / $peer" | bc)"
    done
}
native_under_sway
