#!/bin/sh
# Draws the display tester's 32 x 32 button glyphs: a 24 x 24 picture of what the button tests,
# framed by a blue double border, reduced to 16 colours. Run from anywhere; writes beside itself.
set -eu
cd "$(dirname "$0")"

CJK_FONT=$(fc-match -f '%{file}' 'WenQuanYi Zen Hei')
BOLD_FONT=$(fc-match -f '%{file}' 'DejaVu Sans:bold')

# glyph NAME CONVERT-ARGS...: the arguments draw on a 24 x 24 canvas named by the first one.
glyph() {
    name=$1
    shift
    convert "$@" -crop 24x24+0+0 +repage /tmp/glyph-inner.$$.png
    convert -size 32x32 xc:'#C0C0C0' /tmp/glyph-inner.$$.png -geometry +4+4 -composite \
        -fill none -stroke '#0000FF' -strokewidth 1 \
        -draw 'rectangle 0,0 31,31' -draw 'rectangle 2,2 29,29' \
        -colors 16 -type Palette -define png:format=png8 "$name.png"
    rm -f /tmp/glyph-inner.$$.png
}

# Lines every `step` pixels over a 24 x 24 canvas: "v" vertical, "h" horizontal, "s" slanted
# rising, "b" slanted falling.
lines() {
    kind=$1 step=$2
    out=""
    i=0
    while [ $i -lt 48 ]; do
        case $kind in
            v) [ $i -lt 24 ] && out="$out line $i,0 $i,23" ;;
            h) [ $i -lt 24 ] && out="$out line 0,$i 23,$i" ;;
            s) out="$out line 0,$i $i,0" ;;
            b) out="$out line 0,$((i - 24)) 23,$((i - 1))" ;;
        esac
        i=$((i + step))
    done
    echo "$out"
}

zigzag() {  # a lime zigzag along the top and bottom edges
    echo "polyline 0,3 3,0 6,3 9,0 12,3 15,0 18,3 21,0 24,3 polyline 0,20 3,23 6,20 9,23 12,20 15,23 18,20 21,23 24,20"
}

glyph white -size 24x24 xc:white
glyph black -size 24x24 xc:black
glyph edge -size 24x24 xc:'#808080' -fill none -stroke red -strokewidth 3 -draw 'rectangle 2,2 21,21'
glyph edges -size 24x24 xc:black -fill white -draw 'rectangle 3,3 20,20' -fill black -draw 'rectangle 6,6 17,17' \
    -fill red -draw 'rectangle 9,9 14,14' -fill '#808080' -draw 'rectangle 11,11 12,12'
glyph contrast -size 24x24 xc:black -fill white -draw 'rectangle 0,0 5,23' -draw 'rectangle 12,0 17,23'
glyph vstripes -size 1x6 gradient:'#0000FF-#00FF00' -rotate -90 -filter point -resize 24x24\!
glyph hstripes -size 1x6 gradient:'#00FF00-#0000FF' -filter point -resize 24x24\!
glyph slant -size 24x24 xc:black -stroke '#00FF00' -draw "$(lines s 6)"
glyph crossslant -size 24x24 xc:black -stroke '#00FF00' -draw "$(lines s 6) $(lines b 6)"
glyph vlines -size 24x24 xc:black -stroke '#00FF00' -draw "$(lines v 4)"
glyph hlines -size 24x24 xc:black -stroke '#00FF00' -draw "$(lines h 4)"
glyph grid -size 24x24 xc:black -stroke '#00FF00' -draw "$(lines v 4) $(lines h 4)"
glyph zigzag -size 24x24 xc:'#FF00FF' -fill none -stroke '#FFFF00' -strokewidth 2 -draw "$(zigzag)"
glyph zigzaggrid -size 24x24 xc:black -stroke '#00FFFF' -draw "$(lines v 4) $(lines h 4)" \
    -fill none -stroke '#FFFF00' -strokewidth 2 -draw "$(zigzag)"
glyph diagonals -size 24x24 xc:white -stroke '#FF0000' -strokewidth 2 -draw 'line 0,0 23,23 line 23,0 0,23'
glyph zigzagcontrast -size 24x24 xc:black -fill white -draw 'rectangle 0,0 11,23' \
    -fill none -stroke '#FF0000' -strokewidth 2 -draw "$(zigzag)"
glyph redvline -size 24x24 xc:white -stroke '#FF0000' -strokewidth 2 -draw 'line 11,0 11,23'
glyph redhline -size 24x24 xc:white -stroke '#FF0000' -strokewidth 2 -draw 'line 0,11 23,11'
glyph dots -size 24x24 xc:black -fill red -draw 'circle 5,5 7,5' -fill '#00FF00' -draw 'circle 17,6 19,6' \
    -fill '#00FFFF' -draw 'circle 7,17 9,17' -fill yellow -draw 'circle 17,17 19,17'
glyph settings -size 24x24 xc:'#A6CAF0' -font "$CJK_FONT" -pointsize 20 -fill '#0000FF' -gravity center \
    -annotate +0+0 '设'
glyph exit -size 24x24 xc:'#A6CAF0' -font "$BOLD_FONT" -pointsize 13 -fill '#FF0000' -gravity center \
    -annotate +0+0 'EX'
glyph help -size 24x24 xc:'#A6CAF0' -font "$BOLD_FONT" -pointsize 20 -fill '#0000FF' -gravity center \
    -annotate +0+0 '?'
