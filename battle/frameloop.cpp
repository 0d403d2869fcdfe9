// The battle frame loop: one tick of the battle timer. The order of the steps
// and of the per-object calls is fixed; every routine relies on what the ones
// before it wrote in the same tick.
#include <string>

#include "app/form.h"
#include "battle/classnames.h"
#include "battle/framedraw.h"
#include "battle/frametrace.h"
#include "battle/lod.h"
#include "combat/tractorwarp.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/surface.h"

// While this is null, trace records nothing. Entries hold the object's address, not a copy, so
// they are usable only as long as the object exists.
std::vector<FrameCall>* frametrace = nullptr;

void trace(const char* routine, const Tlod& object) {
  if (frametrace) frametrace->push_back({routine, &object});
}

namespace {

// One per-object call of the tick, recorded for the frame trace.
#define STEP(routine, object, ...) (trace(#routine, object), routine(object __VA_OPT__(, ) __VA_ARGS__))

bool isbioship(const Tlod& s) { return s.classname == bioship; }
// The second class is not a bioship, so it fires its beams as well as the bolt.
bool hasbolt(const Tlod& s) { return isbioship(s) || s.classname == "Dholvanek mothership with eyes"; }



}  // namespace

// Each flag holds its own side: the player's TAB field sets stasis2 and so stops side 2. An object
// of neither side counts as held at all times.
bool TForm1::sideinstasis(const Tlod& s) const {
  if (s.side == 1) return stasis1 != 0;
  if (s.side == 2) return stasis2 != 0;
  return true;
}

bool TForm1::heldbystasis(const Tlod& s) const { return s.classname != timeship && sideinstasis(s); }

// Beams are updated twice, before and after the sprite, with firstpass telling updatebeams which
// pass it is. A held fighter skips damage control, beams and AI, but its shields and the shots in
// weaponsteps still run.
void TForm1::fightersequence(Tlod& f, int j) {
  bool held = heldbystasis(f);
  STEP(updateshields, f);
  if (!held) STEP(damagecontrol, f);
  f.beamstart = 1;
  f.firstpass = 1;
  if (!held && !isbioship(f)) STEP(updatebeams, f);
  trace("sprite", f);
  drawsprite(ImageListFighters, f, f.x, f.y);
  f.firstpass = 0;
  if (!held && !isbioship(f)) STEP(updatebeams, f);
  weaponsteps(f);
  if (!held) STEP(lodai, f, j);
}

// Bearing, planets and the shots of one object, in this order.
void TForm1::weaponsteps(Tlod& s) {
  STEP(prepoctitarget, s);
  STEP(checkplanets, s);
  if (s.hastorpedoes == 1) STEP(updatetorpedoes, s);
  if (s.haspulse == 1) STEP(updatepulses, s);
}

// Unlike shiptick, nothing here asks heldbystasis, and shields and damage control come last
// instead of first.
void TForm1::playertick(Tlod& p) {
  int pct = Round(hullpercent(p));
  if (pct > 10 && p.enginedamage < 4) p.course = p.heading;
  // The percentage is rounded, so 10.4 counts as 10: with sound engines the ship is then not
  // crippled, but its course no longer follows its heading either.
  bool crippled = pct < 10 || p.enginedamage == 4;
  if (crippled && !neverspins(p.classname) && p.atwarp == 0) {
    if (background != "space") p.hull = 0;
    // Headings are bytes with 256 steps to a circle, so 255 + 2 wraps to 1 and a full spin takes
    // 128 ticks.
    p.heading = static_cast<uint8_t>(p.heading + 2);
    if (p.held == 0) p.speed = 2.0 / meritko;
  }
  weaponsteps(p);
  if (p.launch == 1 && p.launchbay == 1) {
    // A countdown of 0 launches at once. After that 80 ticks count down and the next squad leaves
    // on the 81st.
    if (p.launchcountdown != 0) {
      --p.launchcountdown;
    } else {
      STEP(launchfighters, p, 1);
      p.launchcountdown = 80;
    }
  }
  STEP(updatewarp, p);
  if (p.race < 7) STEP(updatetractor, p);
  p.beamstart = 1;
  p.firstpass = 1;
  if (!isbioship(p)) STEP(updatebeams, p);
  if (hasbolt(p)) STEP(updatelightning, p);
  trace("sprite", p);
  drawsprite(ImageListShips, p, centerx, centery);
  p.firstpass = 0;
  if (!isbioship(p)) STEP(updatebeams, p);
  STEP(updateshields, p);
  STEP(damagecontrol, p);
}

void TForm1::shiptick(Tlod& s, int i) {
  bool held = heldbystasis(s);
  STEP(updateshields, s);
  if (!held) STEP(damagecontrol, s);
  if (s.atwarp == 0 && !isbioship(s) && s.race < 7) STEP(updatetractor, s);
  s.beamstart = 1;
  s.firstpass = 1;
  if (!held && !isbioship(s)) STEP(updatebeams, s);
  trace("sprite", s);
  drawsprite(ImageListShips, s, s.x, s.y);
  if (!held && hasbolt(s)) STEP(updatelightning, s);
  s.firstpass = 0;
  if (!held && !isbioship(s)) STEP(updatebeams, s);
  weaponsteps(s);
  // The AI comes last, so the steps above act on what it decides from the next tick on.
  if (!held && s.aioff == 0) STEP(lodai, s, i);
}

void TForm1::endofbattleflags() {
  bool ships[3] = {false, false, false}, fighters[3] = {false, false, false}, present[3] = {false, false, false};
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    if (s->hull > 0 && (s->side == 1 || s->side == 2)) {
      ships[s->side] = true;
      // A warped-out ship with hull left still counts in ships but not in present, so sidegone can
      // be 1 while noenemyships is 0. Ship 1 stays present even when escaped.
      if (s->escaped == 0 || i == 1) present[s->side] = true;
    }
    // This stands outside the hull test, so living fighters count after their carrier is
    // destroyed, each for its own side.
    eachfighter(*s, [&](Tlod& f, int) {
      if (f.hull > 0 && (f.side == 1 || f.side == 2)) fighters[f.side] = true;
    });
  }
  noenemyships = ships[2] ? 0 : 1;
  noenemyfighters = fighters[2] ? 0 : 1;
  noplayerships = ships[1] ? 0 : 1;
  noplayerfighters = fighters[1] ? 0 : 1;
  for (int side = 1; side <= 2; ++side) sidegone[side] = present[side] || fighters[side] ? 0 : 1;
}

void TForm1::runningtick() {
  Tlod& p = *lode[1];
  for (int side = 1; side <= 2; ++side) {
    // Only living ships add to the strength, not fighters, and the sum is rounded after each ship.
    sidestrength[side] = 0;
    for (int i = 1; i <= lodecount; ++i)
      if (lode[i] && lode[i]->side == side && lode[i]->hull > 0)
        sidestrength[side] = Round(sidestrength[side] + lode[i]->hull + lode[i]->armour);
  }
  vykreslihvezdy();
  odectinepritel();
  if (hullpercent(p) > 10 && p.enginedamage != 4) p.held = 0;
  creatorframerate();
  canvasrelease();
  drawmapobjects();
  revealbyleaks(p);
  // noenemyships still holds the previous tick's result, as endofbattleflags runs later. The time
  // is lowered before the test, so 0 and 1 both reveal the ship on this tick.
  if (noenemyships == 0)
    for (int i = 1; i <= lodecount; ++i) {
      Tlod* s = lode[i];
      if (!s || s->revealed != 0) continue;
      if (--s->detecttime <= 0) s->revealed = 1;
    }
  // Both sides share one timer, so both fields end together, before any ship moves in this tick.
  if (stasistimer > 0) --stasistimer;
  if (stasistimer <= 0) {
    stasis2 = 0;
    stasis1 = 0;
  }
  checkgoal(p);

  if (p.hull > 0)
    playertick(p);
  else
    p.speed = 0;
  // The player's fighters run after their carrier, even a destroyed one. Those of other ships run
  // before theirs.
  eachfighter(p, [&](Tlod& f, int j) {
    if (f.hull > 0) fightersequence(f, j);
  });
  for (int i = 2; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    eachfighter(*s, [&](Tlod& f, int j) {
      if (f.hull > 0) fightersequence(f, j);
    });
    if (s->hull > 0) shiptick(*s, i);
  }

  hitflashes();
  damagetrails();
  if (hudmode != 3) zamerovaciukazatel();
  endofbattleflags();
  retargeting();

  bool anytractor = false;
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s || s->tractoron != 1) continue;
    anytractor = true;
    // The ships and their AI have already run, so a speed they gave the held ship is cleared again
    // on every tick the beam is on.
    if (Tlod* t = tractorheld(*s)) t->speed = 0;
  }
  if (!anytractor) soundstop(soundfind("tractor"));

  beamsoundstops();
  destruction();
  if (noplayerships != 1 && p.hull > 0) bridgereports(p);
  missionclock();

  // Allies gone by warp leave nothing to observe.
  if (p.hull <= 0 && enemyescaped == 0 && sidegone[1] == 0) {
    TCanvas& c = surfacecanvas();
    c.Brush.Color = 0;
    c.Font.Color = 16752640;
    c.Font.Name = "haettenschweiler";
    c.Font.Size = 20;
    canvastextout(Round(surfacewidth() / 2.0) - 78, centery + 160, "OBSERVATION MODE");
    c.Font.Name = "default";
    canvasrelease();
    c.Font.Size = 1;
  }
  resultscreens();
  if (p.hull > 0) panelframe(p);
  if (noplayerships == 0 || noplayerfighters == 0) vykreslipanel(p);
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 65535;
  c.Font.Color = 0;
}

void TForm1::TimerTimer() {
  if (!app::drawready()) return;
  if (lodecount < 1 || !lode[1]) return;  // no battle to run
  framerate.frame(app::nowms());
  surfacefill(0);
  // Keys are handled before the frozen test, so a key that changes frozen decides which kind of
  // tick is drawn now.
  playercommands(*lode[1]);
  if (frozen == 1)
    drawfrozen();
  else
    runningtick();
  canvasrelease();
  pageflip();
  // While the pause waits for Esc to be released, nothing else is read.
  if (escapewait != nowait) return;
  if (input::inputstate(input::keyaccept) && quotescreen == 1) {
    quotescreen = 0;
    frozen = 0;
  }
  // Enter on the quote screen has cleared frozen just above, so both keys together resume the
  // battle instead of leaving it. The exit comes last, and nothing in the tick touches the ships
  // after it.
  if (input::inputstate(input::keyquit) && frozen == 1) {
    trace("missionexit", *lode[1]);
    missionexit();
  }
}
