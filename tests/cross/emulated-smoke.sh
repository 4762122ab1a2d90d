#!/usr/bin/env bash
# The programs of a cross build, run through the target's emulator: both load every library
# they link (the target's, from multiarch) and answer their command line.
# Further than that Qt does not go under Debian 12's qemu-user 7.2: a minimal Qt Widgets window
# built for arm64 never mapped on Xvfb within five minutes, and Vantrel's report from a
# terminal (Qt's offscreen platform) had not ended after ten. The processor readers, which are
# what differs between the architectures, run under emulation in the unit tests.
#   emulated-smoke.sh BIN_DIR EMULATOR [EMULATOR_ARGUMENTS...]
set -euo pipefail
bin=$1
shift
emulator=("$@")
unset DISPLAY WAYLAND_DISPLAY

status=0
for program in Vantrel Quillet; do
  version=$("${emulator[@]}" "$bin/$program" --version)
  usage=$("${emulator[@]}" "$bin/$program" --help)
  echo "$version"
  [[ "$version" == "$program "* ]] || { echo "$program --version said: $version" >&2; status=1; }
  grep -q -- "--version" <<<"$usage" || { echo "$program --help said: $usage" >&2; status=1; }
done
exit $status
