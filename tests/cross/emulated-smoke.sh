#!/usr/bin/env bash
# The programs of a cross build, run through the target's emulator on an Xvfb display of their
# own: Vantrel's main window maps, its report names the emulated processor's architecture, and
# Quillet's window maps. (A program under qemu-user cannot start another program of its
# architecture, so Quillet is started here, through the emulator, as Vantrel would start it.)
#   emulated-smoke.sh BIN_DIR SCREENSHOT EMULATOR [EMULATOR_ARGUMENTS...]
set -euo pipefail
bin=$1 screenshot=$2
shift 2
emulator=("$@")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/vantrel-emulated-XXXXXX)
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # The session ends its display, bus and runtime folder once its input ends.
  [ -n "${SESSION_PID:-}" ] && { exec {SESSION[1]}>&-; wait "$SESSION_PID" 2>/dev/null || true; }
  rm -rf -- "$work"
}
trap finish EXIT

coproc SESSION { exec "$here/../support/e2e-session.sh"; }
while read -r line <&"${SESSION[0]}"; do
  [ "$line" = ready ] && break
  export "${line?}"
done
[ -n "${DISPLAY:-}" ] || { echo "no display could be started" >&2; exit 1; }

# Emulation is slow and a loaded machine slower: conditions are polled for up to five minutes.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 3000); do
    "$@" && return 0
    sleep 0.1
  done
  echo "not seen within five minutes: $what" >&2
  return 1
}
mapped() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

cp "$bin/Vantrel" "$bin/Quillet" "$bin/Quillet.dll" "$work/"
(cd "$work" && exec "${emulator[@]}" ./Vantrel) >"$work/vantrel.log" 2>&1 &
pids+=($!)
wait_for "Vantrel's main window" mapped 'TovikriziV2.00'

report="$work/检测报告.txt"
wait_for "the detection report" test -s "$report"
# The report is complete once its last line, the CPUID one, is there; it is written whole.
text=$(iconv -f GBK -t UTF-8 "$report")
status=0
check() {
  if grep -qF -- "$1" <<<"$text"; then echo "report has: $1"; else
    echo "report lacks: $1" >&2
    status=1
  fi
}
refuse() {
  if grep -qF -- "$1" <<<"$text"; then
    echo "report wrongly has: $1" >&2
    status=1
  fi
}
case "$(uname -m)/${emulator[0]}" in
  */qemu-aarch64*)
    check "当前CPU识别寄存器MIDR_EL1：0x"
    check "当前CPU是否支持asimd："
    check "当前CPU是否支持FPU：是的"
    ;;
esac
refuse "GenuineIntel"
refuse "AuthenticAMD"
echo "$text" | sed -n '/当前CPU/p' | head -12

(cd "$work" && exec "${emulator[@]}" ./Quillet 1) >"$work/quillet.log" 2>&1 &
pids+=($!)
wait_for "Quillet's window" mapped 'Orrel软件&战略伙伴'
import -window root "$screenshot" || true
exit $status
