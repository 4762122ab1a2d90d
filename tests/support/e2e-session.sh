#!/usr/bin/env bash
# The session of one run of the end-to-end tests, started by the test program: a runtime folder,
# an X display (a new Xvfb, or the display $VANTREL_TEST_DISPLAY names) and a session bus.
# Writes what it made to standard output, one NAME=value line each, then "ready"; ends all
# three once its standard input ends, which is when the test program has gone, however it went
# (also midway through this script).
set -u
# A test program that has gone no longer reads what we write: carry on to the clean-up.
trap '' PIPE
source "$(dirname "$0")/../../scripts/xvfb.sh"

folder=$(mktemp -d /tmp/vantrel-session-XXXXXX) && chmod 700 "$folder" &&
  export XDG_RUNTIME_DIR="$folder" && echo "XDG_RUNTIME_DIR=$folder"
if [ -n "${VANTREL_TEST_DISPLAY:-}" ]; then
  export DISPLAY="$VANTREL_TEST_DISPLAY"
elif start_xvfb 1024x768x24; then
  echo "XVFB_PID=$XVFB_PID"
fi
[ -n "${DISPLAY:-}" ] && echo "DISPLAY=$DISPLAY"

# Started once the display and the folder are ours: the services it starts take them.
bus_pid=""
{
  read -r address && read -r bus_pid && echo "DBUS_SESSION_BUS_ADDRESS=$address"
} < <(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1 2>/dev/null)
[ -n "$bus_pid" ] && echo "BUS_PID=$bus_pid"
echo ready
exec >/dev/null 2>&1

cat >/dev/null
[ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
stop_xvfb
[ -n "$folder" ] && rm -rf -- "$folder"
