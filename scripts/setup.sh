#!/usr/bin/env bash
# Installs what building, running and testing need on a fresh Debian machine (as root).
set -euo pipefail
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  libxcb1-dev libxcb-res0-dev libxcb-ewmh-dev libxcb-icccm4-dev libxcb-xkb-dev
  libxcb-xtest0-dev libxcb-screensaver0-dev libxcb-randr0-dev
  libcups2-dev libfontconfig-dev fonts-wqy-zenhei
  libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils wmctrl xdotool xclip imagemagick xdg-user-dirs xdg-utils
  dbus libglib2.0-bin at-spi2-core
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
