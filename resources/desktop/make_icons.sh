#!/usr/bin/env bash
# Scales the program's window icon (a 16 x 16 pixel drawing) to the desktop's icon sizes,
# pixel for pixel, so the menu shows the same picture as the window. Writes beside this script.
set -euo pipefail
cd "$(dirname "$0")"
for size in 32 48 64 128; do
  convert ../icons/cpu.png -filter point -resize "${size}x${size}" -strip "vantrel-$size.png"
done
