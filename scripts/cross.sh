#!/usr/bin/env bash
# Builds for another processor with Debian's cross compilers into build-ARCH/, and runs the
# tests there under qemu-user (no binfmt registration needed: the tests name the emulator).
#   cross.sh arm64       both programs and every test, against Debian's arm64 libraries
#                        (multiarch); runs the unit and form tests under emulation and a smoke of
#                        the two programs on an Xvfb display of its own. With --package, also
#                        the arm64 Debian package (build-arm64-system/, checked by lintian) and
#                        the aarch64 portable archive (build-arm64/).
#   cross.sh mips64el    the Qt-free layers and their unit tests (no Qt or X libraries needed)
#   cross.sh riscv64     the same
# Installs what is missing (as root, or through sudo). --no-tests builds only.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/cross.sh arm64|mips64el|riscv64 [--package] [--no-tests]" >&2
  exit 2
}
[ $# -ge 1 ] || usage
arch=$1
shift
package=0 tests=1
for option in "$@"; do
  case "$option" in
    --package) package=1 ;;
    --no-tests) tests=0 ;;
    *) usage ;;
  esac
done
case "$arch" in
  arm64) triple=aarch64-linux-gnu ;;
  mips64el) triple=mips64el-linux-gnuabi64 ;;
  riscv64) triple=riscv64-linux-gnu ;;
  *) usage ;;
esac
[ "$package" = 0 ] || [ "$arch" = arm64 ] || { echo "--package is for arm64" >&2; exit 2; }

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO=sudo
# Host tools first, then, for arm64, the target's libraries beside the build machine's own.
host=(cmake ninja-build pkg-config ccache "g++-$triple" qemu-user-static googletest dpkg-dev)
target=()
if [ "$arch" = arm64 ]; then
  host+=(qt6-base-dev libwayland-bin plasma-wayland-protocols nlohmann-json3-dev xvfb x11-utils xdotool imagemagick
    dbus lintian)
  target=(qt6-base-dev libgl-dev libxcb1-dev libxcb-res0-dev libxcb-xkb-dev libx11-dev
    libx11-xcb-dev libfontconfig-dev libblkid-dev libudev-dev libcups2-dev libwayland-dev
    libgtest-dev libfuse3-dev qt6-qpa-plugins)
  target=("${target[@]/%/:$arch}")
fi
missing=()
for p in "${host[@]}" "${target[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if ((${#target[@]})) && ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    $SUDO dpkg --add-architecture "$arch"
  fi
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
jobs=$(nproc)
tree=build-$arch
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/cross/$arch.cmake -DCMAKE_BUILD_TYPE=RelWithDebInfo
  -DVANTREL_WERROR=ON -DVANTREL_BENCHMARKS=OFF -DVANTREL_RELEASE_TESTS=OFF)
if [ "$arch" = arm64 ]; then
  cmake -S . -B "$tree" "${common[@]}" -DVANTREL_TESTS=ON
else
  cmake -S . -B "$tree" "${common[@]}" -DVANTREL_TESTS=ON -DVANTREL_LOGIC_ONLY=ON
fi
cmake --build "$tree" -j "$jobs"

if [ "$tests" = 1 ]; then
  # As in the test command: nothing of the caller's session reaches the tests.
  runtime=$(mktemp -d /tmp/vantrel-cross-XXXXXX)
  trap 'rm -rf "$runtime"' EXIT
  chmod 700 "$runtime"
  (
    unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    export XDG_RUNTIME_DIR="$runtime"
    ctest --test-dir "$tree" --output-on-failure -j "$((2 * jobs))"
  )
fi

if [ "$package" = 1 ]; then
  # The package installs the system layout, chosen when configuring: a tree of its own, which
  # the compiler cache fills but for the two entry points.
  cmake -S . -B "$tree-system" "${common[@]}" -DVANTREL_TESTS=OFF -DVANTREL_LAYOUT=system
  cmake --build "$tree-system" -j "$jobs"
  (cd "$tree-system" && cpack)
  (cd "$tree" && cpack)
  deb=$(ls "$tree-system"/vantrel_*_"$arch".deb)
  lintian --fail-on error,warning "$deb"
  echo "arm64 package: $deb"
  ls "$tree"/Vantrel-*-aarch64.tar.gz
fi
