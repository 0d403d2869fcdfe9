#!/usr/bin/env bash
# What the game costs in a real window where no graphics card helps: Xvfb
# at 1366 x 768 with openbox, the game windowed. For the whole process (all
# its threads) it reports the processor share and the resident memory, with
# the peak so far, at the login, in the idle editor (shown, then minimised),
# and in the benchmark's
# largest battle (forty ships, the player firing everything) played by the
# battle runner. A measurement, not a test: it fails only when the game does.
#
# VOIDFRONT_PRESENT passes through (texture, surface or auto); BUILD_DIR
# picks the build (default build); COST_SECONDS is the length of each
# reading (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/xsession.sh
buildgame voidfront battlerunner largestbattle
seconds="${COST_SECONDS:-10}"

newsession voidfront-cost
fail() {
  echo "windowcost: FAILED: $*" >&2
  [ -s "$work/game.log" ] && sed 's/^/  /' "$work/game.log" >&2
  exit 1
}
deadline=$((SECONDS + 60 + 4 * seconds))

# The game in a copy of its own, with no players yet; the battle runner in a
# program folder that holds the largest battle.
game="$work/game"
copygame "$game" "$build"
cp "$build/battlerunner" "$game/"
"$build/largestbattle" "$work/battle" "$game/data" || fail "no battle folder"

startdisplay 1366 768
startopenbox

launch() {
  (cd / && VOIDFRONT_WINDOWED=1 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$@" </dev/null) >"$work/game.log" 2>&1 &
  gamepid=$!
  until [ -n "$(gamewindow "$windowname")" ]; do
    kill -0 "$gamepid" 2>/dev/null || fail "the game ended early"
    [ "$SECONDS" -lt "$deadline" ] || fail "no window"
    sleep 0.05
  done
  windowat "$(gamewindow "$windowname")"
}
ticks() { awk '{print $14 + $15}' "/proc/$gamepid/stat"; }
kb() { sed -n "s/^$1:[[:space:]]*\([0-9]*\) kB/\1/p" "/proc/$gamepid/status"; }
# One reading over $seconds: the share of one core, and memory in MB.
measure() {
  kill -0 "$gamepid" 2>/dev/null || fail "the game ended before the $1 reading"
  local before after hz
  hz=$(getconf CLK_TCK)
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  kill -0 "$gamepid" 2>/dev/null || fail "the game ended during the $1 reading"
  printf '%-9s %5.1f %% of a core   %4d MB resident   %4d MB peak   %2d threads\n' "$1" \
    "$(awk -v t=$((after - before)) -v d=$((hz * seconds)) 'BEGIN { print t * 100 / d }')" $(($(kb VmRSS) / 1024)) \
    $(($(kb VmHWM) / 1024)) "$(sed -n 's/^Threads:\s*//p' "/proc/$gamepid/status")"
}

echo "windowcost: 1366 x 768 under openbox, VOIDFRONT_PRESENT=${VOIDFRONT_PRESENT:-auto}, ${seconds} s a reading"
windowname='^Voidfront$'
launch "$game/voidfront"
echo "windowcost: the window is ${WIDTH} x ${HEIGHT}"
sleep 1
xdotool key space
sleep 2
measure login
# The user box has the keyboard; the password box takes a click.
xdotool type --delay 20 Costpilot
click 345 420
xdotool type --delay 20 "cost of a window"
xdotool key Return
sleep 3
measure editor
# Nothing drawn for a window nobody sees.
xdotool windowminimize "$(gamewindow "$windowname")"
sleep 1
measure minimised
stop "$gamepid"

windowname='^Voidfront battle runner$'
launch "$game/battlerunner" --data "$work/battle" --battle largest --effects 3 --live
sleep 1
xdotool key Return
sleep 0.2
xdotool key k
xdotool keydown space v c
# The benchmark's warm-up: the fighters out and the beams charged.
sleep 20
measure battle
xdotool keyup space v c
stop "$gamepid"
gamepid=""
