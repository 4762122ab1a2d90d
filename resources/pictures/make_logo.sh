#!/usr/bin/env bash
# Draws the makers' logo of the about window (62 x 96): a ring with a quill across it on a
# dusk gradient, the lab's name below. Run from anywhere; writes logo.png beside this script.
set -euo pipefail
cd "$(dirname "$0")"
convert -size 62x96 gradient:'#123a6b'-'#2f8f9d' \
  -fill none -stroke '#f4f1e1' -strokewidth 5 -draw 'circle 31,36 31,16' \
  -stroke '#f2c14e' -strokewidth 3 -draw 'line 14,58 48,14' \
  -stroke none -fill '#f2c14e' -draw 'polygon 48,14 52,8 50,17' \
  -fill '#f4f1e1' -draw 'polygon 14,58 11,64 18,60' \
  -fill '#f4f1e1' -font Helvetica-Bold -pointsize 13 -gravity south -annotate +0+16 'Orrel' \
  -fill '#cfe3e6' -font Helvetica -pointsize 8 -annotate +0+6 'SOFT LAB' \
  -depth 8 -strip logo.png
