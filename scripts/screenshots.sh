#!/usr/bin/env bash
# Makes the README's pictures in docs/screenshots/: the six groups of the main window, the
# display tester's panel and one of its still pictures, and Quillet. Everything runs on an Xvfb
# display of our own, from a copy of build/bin, with a small clean environment, so anyone can
# make the same pictures again and no caller's variables end up in them. Every step waits for
# what it needs on the screen (a window mapped, a menu open, a picture standing still).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/xvfb.sh

out=docs/screenshots
main_title="TovikriziV2.00"
tester_title="显示器检测小精灵"

# Set before anything starts, so an interrupted or failed run leaves nothing behind.
work=""
vantrel=""
quillet=""
cleanup() {
  local p
  for p in "$quillet" "$vantrel"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null && wait "$p" 2>/dev/null
  done
  stop_xvfb
  [ -n "$work" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
  echo "screenshots: $*" >&2
  exit 1
}

scripts/setup.sh --run
for tool in xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (Debian: apt-get install xdotool x11-utils imagemagick)"
done
[ -f build/build.ninja ] ||
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_TESTS=OFF
cmake --build build -j "$(nproc)" --target Vantrel Quillet

work=$(mktemp -d)
cp -r build/bin "$work/bin"
mkdir -m 700 "$work/home" "$work/runtime"
mkdir -p "$out"

start_xvfb 1024x768x24
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1], s[2] }')

# Polls "$@" every 0.2 s for up to 30 s.
wait_for() {
  local _
  for _ in $(seq 150); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

mapped() { xwininfo -name "$1" 2>/dev/null | grep -q IsViewable; }
alive() { kill -0 "$1" 2>/dev/null; }
# The open menu: Vantrel's mapped window other than the main window.
popup=""
menu_open() {
  popup=$(xdotool search --onlyvisible --pid "$vantrel" 2>/dev/null | grep -vx "$main" | head -1)
  [ -n "$popup" ]
}
menu_closed() { ! xwininfo -id "$popup" 2>/dev/null | grep -q IsViewable; }

# Fingerprint of what window $1 ("root" for the screen) shows now.
look() { import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# Colour (RRGGBB) of the screen's pixel at ($1, $2).
pixel() {
  import -window root -depth 8 ppm:- 2>/dev/null | convert ppm:- -format "%[hex:p{$1,$2}]" info:
}

# Waits until window $1 shows something other than look $2 (when given), then until two looks
# in a row agree. A picture that keeps moving (the processor monitor) is taken after 20 tries.
settle() {
  local window="$1" before="${2:-}" previous current _
  if [ -n "$before" ]; then
    for _ in $(seq 150); do
      [ "$(look "$window")" != "$before" ] && break
      sleep 0.2
    done
  fi
  previous=$(look "$window")
  for _ in $(seq 20); do
    sleep 0.3
    current=$(look "$window")
    [ "$current" = "$previous" ] && return 0
    previous=$current
  done
}

# Saves window $1 as $out/$2.png: no metadata, and an 8-bit palette, which these flat
# interface pictures take without a visible change.
shot() {
  import -window "$1" -depth 8 "$work/raw.png"
  convert "$work/raw.png" -strip +dither -colors 256 "PNG8:$out/$2.png"
  echo "$out/$2.png: $(stat -c %s "$out/$2.png") bytes"
}

# Opens main menu $1 (its Alt key) on the main window, walks $2 entries down and runs it.
menu() {
  xdotool windowfocus --sync "$main" key "alt+$1"
  wait_for menu_open || fail "menu alt+$1 did not open"
  local _
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  wait_for menu_closed || fail "menu alt+$1 did not close"
}

locale=C.UTF-8
locale -a 2>/dev/null | grep -qix 'zh_CN.utf-\?8' && locale=zh_CN.UTF-8

# Vantrel starts Quillet beside itself; both see only the variables set here.
env -i HOME="$work/home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" \
  XDG_RUNTIME_DIR="$work/runtime" LANG="$locale" "$work/bin/Vantrel" >"$work/vantrel.log" 2>&1 &
vantrel=$!
wait_for mapped "$main_title" || fail "the main window did not come ($(cat "$work/vantrel.log"))"
main=$(xdotool search --name "^$main_title\$" | head -1)

# Quillet, mapped after the main window and so above it; then closed with its own button at
# the bottom left.
quillet_window() { xdotool search --onlyvisible --class '^Quillet$' 2>/dev/null | head -1; }
quillet_shown() { [ -n "$(quillet_window)" ]; }
quillet_gone() { ! quillet_shown; }
wait_for quillet_shown || fail "Quillet did not come"
companion=$(quillet_window)
quillet=$(xdotool getwindowpid "$companion")
settle "$companion"
shot "$companion" quillet
eval "$(xdotool getwindowgeometry --shell "$companion")"
xdotool mousemove $((X + 87)) $((Y + HEIGHT - 23)) click 1
wait_for quillet_gone || fail "Quillet did not close"
quillet_ended() { ! alive "$quillet"; }
wait_for quillet_ended || fail "Quillet did not end"
quillet=""

# The groups, through 文件[F]: entry 0 process, 1 dynamic, 2 static, 3 tester, 4 the lock
# (not a group), 5 window classes, 6 help. The process list and the class scan are filled
# by their own menus first, as a user would, and the static group shows its first tab, the
# user report, through 固态[J] (the start-up report leaves it on its last).
before=$(look "$main")
menu f 0
menu p 0
settle "$main" "$before"
shot "$main" group1-processes

for entry in "1 group2-dynamic" "2 group3-static" "3 group4-tester" "5 group5-classes" \
  "6 group6-help"; do
  read -r n name <<<"$entry"
  before=$(look "$main")
  menu f "$n"
  [ "$n" = 2 ] && menu j 0
  [ "$n" = 5 ] && menu c 0
  settle "$main" "$before"
  shot "$main" "$name"
done

# The display tester over the whole screen, from 检测[M]; its panel stands at the bottom and
# the creation look's lime frame at the left.
menu m 0
wait_for mapped "$tester_title" || fail "the tester did not come"
tester_panel() { [ "$(pixel 0 300)" = 00FF00 ]; }
wait_for tester_panel || fail "the tester's panel did not show"
shot root tester-panel

# A still picture: the vertical contrast gradient (the sixth button of the still row), blue at
# the left to green at the right over the whole screen.
panel_top=$((screen_h - 139))
xdotool mousemove $((207 + 16)) $((panel_top + 23 + 16)) click 1
gradient() {
  [ "$(pixel 0 $((screen_h - 1)))" = 0000FF ] && [ "$(pixel $((screen_w - 1)) 0)" = 00FF00 ]
}
wait_for gradient || fail "the still picture did not show"
shot root tester-still

# Any press returns to the panel; its exit button closes the tester.
xdotool mousemove $((screen_w / 2)) $((screen_h / 2)) click 1
wait_for tester_panel || fail "the tester's panel did not come back"
xdotool mousemove $((screen_w - 2 - 124 + 45 + 16)) $((panel_top + 2 + 68 + 3 + 16)) click 1
tester_closed() { ! mapped "$tester_title"; }
wait_for tester_closed || fail "the tester did not close"
alive "$vantrel" || fail "Vantrel ended"
