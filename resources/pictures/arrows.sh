#!/usr/bin/env bash
# Draws the five frames of the arrow beside the process list button: a red arrow with a
# long shaft pointing left on light grey, 30 x 15, 16 colours. BITMAP_2 to BITMAP_4 and
# BITMAP_1 show it ever further left; BITMAP_5 is the empty ground.
# Needs ImageMagick's convert. Run from anywhere; writes beside this script.
set -euo pipefail
cd "$(dirname "$0")"

ground='#C0C0C0'
red='#FF0000'
dark='#800000'

frame() {  # frame NAME TIP_X: the arrow's point at column TIP_X, its shaft to the right edge
    local name=$1 tip=$2
    local back=$((tip + 6))
    # No antialiasing: a 16-colour picture has hard edges.
    convert -size 30x15 "xc:$ground" +antialias \
        -fill "$red" -stroke none \
        -draw "polygon $tip,7 $back,1 $back,13" \
        -draw "rectangle $back,5 29,9" \
        -fill "$dark" -draw "rectangle $((back + 1)),10 29,10" \
        -colors 16 -type Palette "PNG8:$name.png"
}

convert -size 30x15 "xc:$ground" -type Palette PNG8:BITMAP_5.png
frame BITMAP_2 22
frame BITMAP_3 15
frame BITMAP_4 8
frame BITMAP_1 1

# High-resolution screens: each pixel as a 2x2 and a 3x3 block, as the 16-colour frames are.
for n in 1 2 3 4 5; do
    for s in 2 3; do
        convert "BITMAP_$n.png" -filter point -resize "$((s * 100))%" -type Palette \
            "PNG8:BITMAP_$n@${s}x.png"
    done
done
