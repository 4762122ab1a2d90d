#!/usr/bin/env bash
# Draws the companion window's pictures with ImageMagick. Run from anywhere; the files are
# written beside this script and committed, so building needs no ImageMagick.
set -euo pipefail
cd "$(dirname "$0")"
font=$(fc-match -f '%{file}' 'WenQuanYi Zen Hei')
green='#1f8a3b'
leaf='#5cb85c'

# Side strip (20 x 409): a vertical band of green fading to white with small leaves.
convert -size 20x409 gradient:"$leaf"-white \
  -fill white -draw "rectangle 9,0 10,408" \
  -fill "$green" -draw "$(for y in 20 70 120 170 220 270 320 370; do printf 'ellipse 10,%d 6,9 0,360 ' "$y"; done)" \
  -depth 8 -strip side.png

# Banner (285 x 68): the lab's name and its motto beside a leaf mark; drawn again at 2x and
# 3x (banner@2x.png, banner@3x.png) for high-resolution screens.
banner() {  # banner SCALE FILE
  local s=$1
  convert -size $((285 * s))x$((68 * s)) xc:white \
    -fill "$leaf" -draw "circle $((34 * s)),$((34 * s)) $((34 * s)),$((8 * s))" \
    -fill white -draw "ellipse $((34 * s)),$((34 * s)) $((10 * s)),$((22 * s)) 0,360" \
    -fill "$green" -draw "rectangle $((33 * s)),$((14 * s)) $((36 * s - 1)),$((55 * s - 1))" \
    -font "$font" -fill "$green" -pointsize $((22 * s)) -annotate +$((66 * s))+$((32 * s)) 'Orrel 软件实验室' \
    -fill '#6b6b6b' -pointsize $((13 * s)) -annotate +$((68 * s))+$((54 * s)) '真诚 · 专注 · 共享' \
    -fill "$leaf" -draw "rectangle $((66 * s)),$((60 * s)) $((281 * s - 1)),$((62 * s - 1))" \
    -depth 8 -strip "$2"
}
banner 1 banner.png
banner 2 banner@2x.png
banner 3 banner@3x.png

# Motto (170 x 37).
convert -size 170x37 xc:white \
  -font "$font" -fill "$green" -pointsize 15 -gravity center -annotate +0-1 '真诚 · 专注 · 共享' \
  -fill "$leaf" -draw "rectangle 10,32 160,32" \
  -depth 8 -strip motto.png

# Logo (90 x 110): a ring with a leaf and the lab's name under it.
convert -size 90x110 xc:none \
  -fill none -stroke "$green" -strokewidth 6 -draw "circle 45,40 45,8" \
  -stroke none -fill "$leaf" -draw "ellipse 45,40 12,24 0,360" \
  -fill "$green" -draw "rectangle 44,18 46,62" \
  -font "$font" -fill "$green" -pointsize 16 -gravity south -annotate +0+4 'Orrel' \
  -depth 8 -strip logo.png

# Meadow (640 x 360): sky, distant hills and grass with flowers, drawn rather than taken.
convert -size 640x200 gradient:'#6fb6f0'-'#d8eefc' sky.tmp.png
convert -seed 7 -size 640x160 plasma:fractal -colorspace gray -blur 0x1.5 +level-colors '#163f14','#3d7a2c' grass.tmp.png
convert sky.tmp.png grass.tmp.png -append \
  -fill '#5f9a4c' -draw "ellipse 120,210 220,40 180,360" \
  -fill '#4a8a3c' -draw "ellipse 470,215 260,45 180,360" \
  -fill 'rgba(255,255,255,0.85)' -draw "ellipse 150,60 50,16 0,360" -draw "ellipse 190,52 40,18 0,360" \
  -draw "ellipse 480,80 60,14 0,360" \
  -fill '#fff6a0' -draw "circle 560,48 560,24" \
  -draw "$(for i in $(seq 0 59); do
      x=$(( (i * 97) % 630 + 5 )); y=$(( 230 + (i * 53) % 125 ))
      case $((i % 3)) in 0) c='#ffffff' ;; 1) c='#ffe14d' ;; *) c='#ff7aa8' ;; esac
      printf "fill '%s' circle %d,%d %d,%d " "$c" "$x" "$y" "$x" "$((y + 2))"; done)" \
  -depth 8 -strip -quality 88 meadow.jpg
rm -f sky.tmp.png grass.tmp.png

# Close button (16 x 16): a red disc with a white cross.
convert -size 16x16 xc:none -fill '#d9412b' -draw "circle 7.5,7.5 7.5,0.5" \
  -stroke white -strokewidth 2 -draw "line 5,5 10,10" -draw "line 10,5 5,10" \
  -depth 8 -strip close.png
