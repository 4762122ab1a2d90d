# Sourced: start_xvfb starts an Xvfb display of our own, always, even when $DISPLAY works (the
# user's desktop is never the one tests click on), and sets DISPLAY and XVFB_PID; stop_xvfb
# ends it. The server picks a free display number itself (-displayfd), so parallel starts
# never share one; it listens on local sockets only.
start_xvfb() {
  local size="${1:-1024x768x24}" numberFile n=""
  numberFile=$(mktemp)
  # -noreset: the server would refuse connections while it resets after its last client.
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp -noreset 3>"$numberFile" >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 100); do
    read -r n <"$numberFile" || true
    [ -n "$n" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$numberFile"
  if [ -z "$n" ] || ! DISPLAY=":$n" xdpyinfo >/dev/null 2>&1; then
    echo "could not start Xvfb" >&2
    stop_xvfb
    return 1
  fi
  export DISPLAY=":$n"
}

stop_xvfb() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
  fi
}
