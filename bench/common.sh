# Sourced by the benchmark scripts: a display of their own (scripts/xvfb.sh) and a timer for
# peer tools.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/xvfb.sh"

# Uses $DISPLAY when set, else starts an Xvfb of our own (stop_xvfb ends it).
use_display_or_start_xvfb() {
    [ -n "${DISPLAY:-}" ] || start_xvfb 1024x768x24
}

# Milliseconds per run of a command, averaged over $runs runs.
per_run_ms() {
    local start end
    start=$(date +%s%N)
    for ((i = 0; i < runs; i++)); do "$@" >/dev/null 2>&1 || return 1; done
    end=$(date +%s%N)
    echo "scale=3; ($end - $start) / $runs / 1000000" | bc
}

# Starts window_maker (from $build) with the arguments given and waits for its "ready": every
# window exists. Sets $started to its PID.
start_maker() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    "$build/bin/window_maker" "$@" >"$fifo" &
    started=$!
    read -r _ <"$fifo"
    rm -f "$fifo"
}

# The program writes its report beside itself and takes a lock per user: a folder of its own
# ($work) with a copy of Vantrel from $build and a runtime folder, without the companion, so
# nothing else starts.
vantrel_work_folder() {
    work=$(mktemp -d)
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
    cp "$build/bin/Vantrel" "$work/"
}
