#!/usr/bin/env bash
# Installs what is missing on a fresh Debian machine (as root, or through sudo).
#   setup.sh        everything: building, running and testing
#   setup.sh --run  only what building and running the two programs need
set -euo pipefail
run=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libxcb1-dev libxcb-res0-dev libxcb-xkb-dev libx11-dev libx11-xcb-dev libfontconfig-dev
  libblkid-dev libudev-dev libcups2-dev nlohmann-json3-dev
  libwayland-dev plasma-wayland-protocols
  fonts-wqy-zenhei xdg-utils
  xvfb x11-utils imagemagick
)
tests=(
  cups-daemon cups-client
  libgtest-dev libbenchmark-dev
  xauth x11-xserver-utils wmctrl xdotool xclip xdg-user-dirs
  openbox
  dbus at-spi2-core
  fuse3 libfuse3-dev
  locales
  bc python3 python3-jsonschema
  dmidecode
  ccache lld
  dpkg-dev lintian appstream desktop-file-utils librsvg2-bin
  qt6-wayland
  sway foot xwayland grim
)
packages=("${run[@]}")
[ "${1:-}" = "--run" ] || packages+=("${tests[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
if ((${#missing[@]})); then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
# The tests try the regional settings under Chinese, American and German locales; the C
# library needs them generated for `locale -k` and `date` to speak them.
if [ "${1:-}" != "--run" ]; then
  for name in zh_CN en_US de_DE; do
    locale -a | grep -qx "$name.utf8" || $SUDO localedef -i "$name" -c -f UTF-8 "$name.UTF-8"
  done
fi
