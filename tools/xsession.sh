# A real X display for the scripts that play the game in a window (smoke.sh,
# windowcost.sh): the build, a work folder, Xvfb, openbox, a copy of the game, and where
# the game's window and its points are. Sourced; the caller gives $deadline
# (in $SECONDS) and fail.

# The packages, and the targets given built in $build ($BUILD_DIR, or build).
buildgame() {
  bash tools/setup.sh
  build="${BUILD_DIR:-build}"
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  cmake --build "$build" -j"$(nproc)" --target "$@" >/dev/null
}

# A work folder of its own in $work (named after $1). On the way out only
# what the script started ends, the game ($gamepid) before its window
# manager ($wmpid) and its display ($xvfbpid), and the folder goes.
newsession() {
  work="$(mktemp -d "/tmp/$1.XXXXXX")"
  xvfbpid="" gamepid="" wmpid=""
  trap endsession EXIT
  trap 'exit 130' INT TERM
}
endsession() {
  for pid in $gamepid $wmpid $xvfbpid; do
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
  done
  rm -rf "$work"
}

# The game finds its data beside the executable and writes player files
# there: it plays in a copy of its own at $1, made from the build $2, with
# no players yet.
copygame() {
  mkdir -p "$1"
  cp "$2/voidfront" "$1/"
  cp -r "$2/data" "$1/data"
  rm -rf "$1/data/profiles" "$1/data/settings"
  mkdir -p "$1/data/profiles" "$1/data/settings"
}

# A display of its own on a free number, in $DISPLAY, its server in $xvfbpid.
startdisplay() {
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x$2x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfbpid=$!
  until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    kill -0 "$xvfbpid" 2>/dev/null || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb gave no display"
    sleep 0.05
  done
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
}

# openbox on the display, in $wmpid, once it grants its work area: $areax,
# $areay, $areaw and $areah.
startopenbox() {
  openbox >"$work/openbox.log" 2>&1 &
  wmpid=$!
  until xprop -root _NET_WORKAREA 2>/dev/null | grep -q '= '; do
    kill -0 "$wmpid" 2>/dev/null || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
    [ "$SECONDS" -lt "$deadline" ] || fail "openbox gave no work area"
    sleep 0.05
  done
  IFS=', ' read -r areax areay areaw areah _ < <(xprop -root _NET_WORKAREA | sed 's/.*= //')
}

stop() {
  local pid="$1"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The game's window (or the one whose name matches $1).
gamewindow() { xdotool search --onlyvisible --name "${1:-^Voidfront$}" 2>/dev/null | head -n1 || true; }

# The client area of a window on the screen in X, Y, WIDTH and HEIGHT (a
# window manager's frame around it not counted).
geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/^ *Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/^ *Height: *//p' <<<"$info")
  [[ "$X,$Y,$WIDTH,$HEIGHT" =~ ^-?[0-9]+,-?[0-9]+,[0-9]+,[0-9]+$ ]]
}

# Where the game's 1024 x 768 screen is on the display: scaled into the
# window with the shape kept and centred, as it is presented. Sets $gamew,
# $gameh, $offx and $offy, and the window's X, Y, WIDTH and HEIGHT.
windowat() {
  geometry "$1" || fail "the window has no geometry"
  [ $((WIDTH * HEIGHT)) -gt 0 ] || fail "the window has no size"
  if [ $((WIDTH * 768)) -le $((HEIGHT * 1024)) ]; then
    gamew=$WIDTH gameh=$((WIDTH * 768 / 1024))
  else
    gamew=$((HEIGHT * 1024 / 768)) gameh=$HEIGHT
  fi
  offx=$((X + (WIDTH - gamew) / 2)) offy=$((Y + (HEIGHT - gameh) / 2))
}
at() { echo "$((offx + ($1 * gamew + 1023) / 1024)) $((offy + ($2 * gameh + 767) / 768))"; }

click() {
  # shellcheck disable=SC2046
  xdotool mousemove $(at "$1" "$2") click 1
}
