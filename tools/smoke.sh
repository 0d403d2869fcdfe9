#!/usr/bin/env bash
# Plays the real program in a real X window: Xvfb, SDL's X11 driver, and
# xdotool as the player. Splash, a new login, a ship a side bought on the map,
# START, the quote screen, firing, Esc and Q back to the editor, EXIT and the
# credits. Every screen is waited for by polling screenshots and checked not
# to be blank; then the player's files and the exit code are checked.
#
# BUILD_DIR picks the build (default build); SMOKE_SHOTS=folder keeps the
# screenshots there (XWD files, one a screen) and the game's output;
# SMOKE_TIMEOUT gives a slow build more than its 90 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/xsession.sh
buildgame voidfront battlerunner

newsession voidfront-smoke
shots="${SMOKE_SHOTS:-$work/shots}"
mkdir -p "$shots"

step="start"
fail() {
  echo "smoke: FAILED at $step: $*" >&2
  if [ -z "${SMOKE_SHOTS:-}" ]; then
    echo "smoke: SMOKE_SHOTS=folder keeps the screenshots" >&2
  elif [ -n "${DISPLAY:-}" ] && xwd -root -silent -out "$shots/failed.xwd" 2>/dev/null; then
    echo "smoke: the screen then: $shots/failed.xwd" >&2
  fi
  if [ -s "$shots/game.log" ]; then
    echo "smoke: the game said:" >&2
    sed 's/^/  /' "$shots/game.log" >&2
  fi
  exit 1
}

# The whole run must stay well within a minute and a half; each wait gets
# what is left.
started=$SECONDS
deadline=$((started + ${SMOKE_TIMEOUT:-90}))

# One thread each for ImageMagick: the polls are many and small, and CI may
# be busy.
export MAGICK_THREAD_LIMIT=1

game="$work/game"
copygame "$game" "$build"

alive() { kill -0 "$gamepid" 2>/dev/null || fail "the game ended early"; }
startgame() {
  (cd / && SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$game/voidfront" </dev/null) >"$shots/game.log" 2>&1 &
  gamepid=$!
}
# A window under a window manager on a screen of 768 rows: the window and
# its frame stay inside the work area the manager grants, at the game's
# shape, as large as the work area allows.
step="checking the window under a window manager"
startdisplay 1366 768
startopenbox
VOIDFRONT_WINDOWED=1 VOIDFRONT_PRESENT=surface startgame
# The game sizes its window once the manager has framed it: wait until it
# stands inside the work area, and then for a moment more.
fits="" window=""
while :; do
  kill -0 "$gamepid" 2>/dev/null || fail "the game ended early"
  [ "$SECONDS" -lt "$deadline" ] || fail "the window ${WIDTH:-?} x ${HEIGHT:-?} at ${X:-?},${Y:-?} framed ${frame:-?} stays outside the work area ${areaw} x ${areah} at ${areax},${areay}"
  window=$(gamewindow)
  if [ -n "$window" ] && geometry "$window" &&
    frame=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p') && [ -n "$frame" ]; then
    IFS=', ' read -r left right top bottom <<<"$frame"
    if [ $((X - left)) -ge "$areax" ] && [ $((Y - top)) -ge "$areay" ] &&
      [ $((X + WIDTH + right)) -le $((areax + areaw)) ] && [ $((Y + HEIGHT + bottom)) -le $((areay + areah)) ]; then
      [ -n "$fits" ] && [ "$fits" = "$X,$Y,$WIDTH,$HEIGHT" ] && break
      fits="$X,$Y,$WIDTH,$HEIGHT"
    else
      fits=""
    fi
  fi
  sleep 0.2
done
echo "smoke: under openbox the window is ${WIDTH} x ${HEIGHT} at ${X},${Y}, framed $frame, in the work area ${areaw} x ${areah} at ${areax},${areay}"
# The game's shape, and the frame as tall or as wide as the work area.
[ $((WIDTH * 768 - HEIGHT * 1024)) -le 1024 ] && [ $((HEIGHT * 1024 - WIDTH * 768)) -le 768 ] ||
  fail "the window ${WIDTH} x ${HEIGHT} is not of the game's shape"
[ $((HEIGHT + top + bottom)) -eq "$areah" ] || [ $((WIDTH + left + right)) -eq "$areaw" ] ||
  fail "the window ${WIDTH} x ${HEIGHT} framed $frame could be larger in ${areaw} x ${areah}"
[ "$WIDTH" -ge 640 ] || fail "the window ${WIDTH} x ${HEIGHT} is too small to play in"

# Each present path shows the frame the game draws, scaled into the window
# with its shape kept: a screenshot of the window against the login as the
# headless runner draws it, scaled by ImageMagick's bilinear filter. A
# nearest-pixel scaling differs in thousands of pixels; the caret's blink
# in a few.
step="drawing the login headless"
printf '1 SPACE\n' >"$work/login.keys"
"$build/battlerunner" --program --data "$game" --keys "$work/login.keys" --ticks 12 --bmp "12:$work/login.bmp" \
  >/dev/null 2>&1 || fail "the battle runner drew no login"
# Whether the game has OpenGL loaded, as asked: Xvfb's is always software,
# so the game's own choice there is the window's surface, without it.
opengl() {
  local loaded=no
  grep -qE 'libGLX_mesa|swrast_dri|libLLVM' "/proc/$gamepid/maps" && loaded=yes
  [ "$loaded" = "$1" ] || fail "OpenGL loaded: $loaded, expected: $1"
}
samepicture() {
  local what="$1" shown different=""
  step="checking the picture $what"
  while :; do
    alive
    [ "$SECONDS" -lt "$deadline" ] || fail "the window ${WIDTH} x ${HEIGHT} shows another picture ($different pixels differ)"
    windowat "$(gamewindow)"
    xwd -root -silent -out "$work/present.xwd" 2>/dev/null || continue
    convert "$work/present.xwd" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shown.png"
    convert "$work/login.bmp" -filter Triangle -resize "${gamew}x${gameh}!" -background black \
      -extent "${WIDTH}x${HEIGHT}-$((offx - X))-$((offy - Y))" "$work/expected.png"
    different=$(compare -metric AE -fuzz 10% "$work/shown.png" "$work/expected.png" null: 2>&1) || true
    [[ "$different" =~ ^[0-9]+$ ]] && [ "$different" -le $((WIDTH * HEIGHT / 500)) ] && break
    sleep 0.2
  done
  echo "smoke: $what: the window ${WIDTH} x ${HEIGHT} shows the login ($different pixels differ)"
}
xdotool key space
samepicture "through the window's surface"
xdotool windowsize "$window" 800 700
samepicture "after a resize"
xdotool windowmove "$window" 40 30
samepicture "after a move"
stop "$gamepid"
VOIDFRONT_WINDOWED=1 VOIDFRONT_PRESENT=texture startgame
until [ -n "$(gamewindow)" ]; do
  alive
  [ "$SECONDS" -lt "$deadline" ] || fail "no window"
  sleep 0.05
done
sleep 0.5
opengl yes
xdotool key space
samepicture "through SDL's renderer"
stop "$gamepid"
gamepid=""
stop "$wmpid"
wmpid=""
stop "$xvfbpid"
xvfbpid=""

# A screen other than the game's own size, so the scaling of the picture and
# of the mouse is played too.
screenw=1280 screenh=1024
startdisplay "$screenw" "$screenh"

# Screenshots while polling take turns in three files of the work folder;
# each screen waited for is kept in the shots folder, numbered.
polls=0 screens=0
shoot() {
  polls=$((polls + 1))
  shot="$work/poll-$((polls % 3)).xwd"
  # A window going away under it (SDL may replace its first one) fails a
  # screenshot; the next one is whole.
  for _ in 1 2 3; do
    xwd -root -silent -out "$shot" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no screenshot"
}
keep() {
  screens=$((screens + 1))
  screen="$shots/$(printf '%02d' "$screens")-$1.xwd"
  mv "$shot" "$screen"
}
# The colours of a screenshot in $colourcount, the pixels in which two
# differ in $difference (with all the digits: a whole screen is more
# than a million).
colours() {
  colourcount=$(identify -format '%k' "$1" 2>&1) || true
  [[ "$colourcount" =~ ^[0-9]+$ ]] || fail "identify: $colourcount"
}
differ() {
  difference=$(compare -precision 12 -metric AE "$1" "$2" null: 2>&1) || true
  [[ "$difference" =~ ^[0-9]+$ ]] || fail "compare: $difference"
}

# Waits for a screen: a screenshot that differs from the last screen in at
# least the pixels given and is not blank (one colour), and with "stable"
# also stays the same for one more screenshot (a screen still being drawn, or
# the frame a click left, is not yet the next one). Keeps it as NAME in
# $screen.
waitscreen() {
  local name="$1" pixels="$2" stable="${3:-}" previous="" changed
  step="waiting for the $name screen"
  while :; do
    alive
    [ "$SECONDS" -lt "$deadline" ] || fail "timed out"
    shoot
    differ "$screen" "$shot"
    changed=$difference
    if [ "$changed" -lt "$pixels" ]; then
      previous=""
      sleep 0.05
      continue
    fi
    if [ -n "$stable" ]; then
      [ -n "$previous" ] && differ "$previous" "$shot"
      if [ -z "$previous" ] || [ "$difference" -ne 0 ]; then
        previous="$shot"
        sleep 0.05
        continue
      fi
    fi
    colours "$shot"
    [ "$colourcount" -gt 1 ] && break
    sleep 0.05
  done
  keep "$name"
  echo "smoke: $name at $((SECONDS - started)) s ($colourcount colours, $changed pixels changed)"
}

# The window drawn in, where the game's screen stands on it.
checkwindow() {
  local X=0 Y=0 WIDTH=0 HEIGHT=0
  windowat "$1"
  echo "smoke: the window is ${WIDTH} x ${HEIGHT} at ${X},${Y}"
  if [ -z "${VOIDFRONT_WINDOWED:-}" ] && [ "$X,$Y,$WIDTH,$HEIGHT" != "0,0,$screenw,$screenh" ]; then
    fail "the full-screen window does not cover the ${screenw} x ${screenh} screen"
  fi
}

# A click that must change the screen: on the map, in the shipyard.
clickscreen() {
  step="clicking $1"
  click "$2" "$3"
  waitscreen "$1" 50 stable
}

step="starting the game"
startgame
until [ -n "$(gamewindow)" ]; do
  alive
  [ "$SECONDS" -lt "$deadline" ] || fail "no window"
  sleep 0.05
done

# The display before the game draws, to compare the first screen with.
shoot
keep window
waitscreen splash 500
step="checking the window"
# The window drawn in; the first one SDL made may have been replaced.
checkwindow "$(gamewindow)"
opengl no
xdotool key space
waitscreen login 20000 stable

step="typing the login"
user="Smokepilot" password="hunter two"
click 345 340
xdotool type --delay 20 "$user"
click 345 420
xdotool type --delay 20 "$password"
waitscreen login-typed 200 stable
xdotool key Return
# The login's messages change little; the editor changes everything.
waitscreen editor 200000 stable

step="checking the new profile"
settings="$game/data/settings" profiles="$game/data/profiles"
[ "$(sed -n 1p "$profiles/$user.dat" | tr -d '\r')" = "$user" ] || fail "the profile does not name its user"
case "$(sed -n 2p "$profiles/$user.dat")" in
  "\$argon2id\$"*) ;;
  *) fail "the profile keeps no Argon2id hash" ;;
esac
[ "$(sed -n 1p "$profiles/last.dt" | tr -d '\r')" = "$user" ] || fail "last.dt does not name the new user"

# A Vashtani ship (the second emblem, its second slot) for each side.
clickscreen faction 304 50
clickscreen ship 322 235
clickscreen player-ship 250 470
clickscreen enemy-ship 420 470

step="starting the battle"
click 60 503
waitscreen loading 100000 stable
waitscreen quote 100000 stable
xdotool key Return
waitscreen battle 20000

step="firing"
xdotool key c
sleep 0.1
xdotool key v
xdotool keydown space
waitscreen firing 200
xdotool keyup space
# The battle's small display, which the exit must take back.
xdotool key F1
waitscreen battle-800x600 100000

step="leaving the battle"
xdotool key Escape
waitscreen paused 2000 stable
xdotool key q
waitscreen editor-after-battle 200000 stable

step="ending through the credits"
click 60 523
waitscreen credits 100000
xdotool key space
step="waiting for the game to end"
while kill -0 "$gamepid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end after the credits"
  sleep 0.05
done
status=0
wait "$gamepid" || status=$?
gamepid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status"

step="checking the player's files"
# Each number line as the game writes it, a check line beside a value.
lines() { tr -d '\r' <"$1"; }
check() {
  local v=$((($1 * 7 + 2417) & 0xFFFFFFFF))
  echo $((v >= 0x80000000 ? v - 0x100000000 : v))
}
numbers() {
  local file="$1" count="$2"
  [ "$(lines "$file" | wc -l)" -eq "$count" ] || fail "$file has not $count lines"
  lines "$file" | grep -qvx -- '-\?[0-9]\+' && fail "$file holds a line that is no number"
  return 0
}
prestige="$settings/${user}prestige.dat" temp="$settings/${user}prestigetemp.dat"
numbers "$prestige" 4
numbers "$temp" 4
numbers "$settings/${user}settings.dat" 2
numbers "$settings/${user}stats.dat" 13
mapfile -t p < <(lines "$prestige")
mapfile -t t < <(lines "$temp")
[ "${p[1]}" -eq "$(check "${p[0]}")" ] || fail "prestige.dat's check line does not match"
[ "${t[1]}" -eq "$(check "${t[0]}")" ] || fail "prestigetemp.dat's prestige check line does not match"
[ "${t[3]}" -eq "$(check "${t[2]}")" ] || fail "prestigetemp.dat's rating check line does not match"
[ "${t[0]}" -lt 12000 ] || fail "the ship bought cost no prestige (prestigetemp.dat: ${t[0]})"
[ "${t[2]}" -gt 0 ] || fail "the enemy's ship gave no fleet rating (prestigetemp.dat: ${t[2]})"
mapfile -t s < <(lines "$settings/${user}stats.dat")
# Its fourth line counts the battles in which the player fired torpedoes.
[ "${s[3]}" -ge 1 ] || fail "the torpedoes fired are not in the statistics"
leftover=$(find "$game/data" -name '*.vfwrite-*')
[ -z "$leftover" ] || fail "temporary files left: $leftover"

echo "smoke: passed in $((SECONDS - started)) s ($polls screenshots)"
