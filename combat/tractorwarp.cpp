// The tractor beam of every ship and the player's own warp drive.
#include "combat/tractorwarp.h"

#include <cstdlib>

#include "app/form.h"
#include "battle/classnames.h"
#include "battle/view.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "platform/surface.h"

Tlod* tractorheld(const Tlod& s) {
  // Only an object still in its slot is known to be alive: a launch that
  // refills a fighter slot destroys the fighter it held before.
  const bool alive = s.tractorslot && *s.tractorslot == s.tractortarget;
  return s.tractoron == 1 && alive ? s.tractortarget : nullptr;
}

void releasetractor(Tlod& s) {
  Tlod* t = tractorheld(s);
  s.tractoron = 0;
  s.tractorslot = nullptr;
  s.tractortarget = nullptr;
  if (t && t->held == 0) t->speed = t->maxspeed;
}

namespace {

// The facing of t turned towards s, 0 on a boundary between two facings.
int facingtowards(const Tlod& t, const Tlod& s) {
  double g = bearingsin(t.x, t.y, s.x, s.y) - t.heading;
  if (g < 0) g += 256;
  if (g > 256) g -= 256;
  if (g > 32 && g < 96) return 2;
  if (g > 96 && g < 160) return 4;
  if (g > 160 && g < 224) return 3;
  if (g < 32 || g > 224) return 1;
  return 0;
}

// The beam of race 5 feeds on the target: shields first, then armour, then hull.
void drain(Tlod& t, const Tlod& s) {
  int f = facingtowards(t, s);
  if (f == 0) return;
  if (t.shields[f] > 0)
    t.shields[f] -= 5.0;
  else if (t.armour > 0)
    t.armour -= 5.0;
  else
    t.hull -= 5.0;
}

constexpr int shades[5] = {48, 96, 144, 176, 224};

void drawbeam(Tlod& s, const Tlod& t) {
  const int z = meritko;
  TCanvas& c = surfacecanvas();
  for (int line = 0; line < 20 / z; ++line) {
    if (40 / z > t.radius) {
      s.tractorx = Round(Random(t.radius) + t.x - t.radius / 2.0);
      s.tractory = Round(Random(t.radius) + t.y - t.radius / 2.0);
    } else {
      s.tractorx = Round(Random(40 / z) + t.x - 20 / z);
      s.tractory = Round(Random(40 / z) + t.y - 20 / z);
    }
    c.Pen.Width = 4 / z;
    c.Pen.Color = rgbcolor(0, 0, shades[Random(5)]);
    if (s.race == 5) c.Pen.Color = rgbcolor(0, shades[Random(5)], 0);
    canvasmoveto(Round(s.x), Round(s.y));
    canvaslineto(s.tractorx, s.tractory);
  }
  canvasrelease();
  c.Pen.Width = 1;
}

}  // namespace

void TForm1::updatetractor(Tlod& s) {
  // A request while the beam is on always lets go; it is spent here, so the
  // crew does not report it as a refused one. A target changed under the beam
  // lets go as well.
  Tlod* t = targetship(s);
  if (s.tractoron == 1 && (s.tractorkey == 1 || !t || t != tractorheld(s))) {
    s.tractorkey = 0;
    releasetractor(s);
    return;
  }
  if (!t) return;
  const double d = pointdistance(s.x, s.y, t->x, t->y), reach = 1000.0 / meritko;
  if (s.tractorkey == 1 && s.tractoron == 0 && t->hull > 0 && t->alpha > 150 && s.alpha > 150 && d <= reach &&
      s.energy > 10 && s.classname != cloakfirer && s.classname != "TU" && s.tractordamage != 4) {
    s.tractoron = 1;
    s.tractorslot = s.target;
    s.tractortarget = t;
    if (t->enginedamage == 4 || hullpercent(*t) < 11) t->held = 1;
    if (soundon == 1) {
      sounddistance = -battlevolume(s) - soundattenuation;
      playersound("tractor", -soundattenuation - sounddistance);
    }
  }
  if (s.tractoron == 1 && (d > reach || s.energy <= 5 || t->hull <= 0 || t->alpha < 150 || s.alpha < 150 ||
                           s.tractordamage == 4))
    releasetractor(s);
  if (s.tractoron == 0) return;
  s.energy -= 1;
  // Raised against the target's own count-down, so its spin-up stands still.
  if (t->warpcountdown > 0) t->warpcountdown += 1;
  if (s.race == 5) drain(*t, s);
  drawbeam(s, *t);
}

namespace {

// |a - b| of two byte values.
int bytediff(uint8_t a, uint8_t b) { return std::abs(a - b); }

// Towards the target's warp course the shorter way round, tested block by
// block against the heading as it stands.
void steerpursuit(Tlod& p, uint8_t c) {
  if (bytediff(p.heading, c) < 128) {
    if (c < p.heading) p.heading = byteangle(p.heading - p.turnrate);
    if (c > p.heading) p.heading = byteangle(p.heading + p.turnrate);
  }
  if (bytediff(p.heading, c) > 128) {
    if (c < p.heading) p.heading = byteangle(p.heading + p.turnrate);
    if (c > p.heading) p.heading = byteangle(p.heading - p.turnrate);
  }
  if (bytediff(p.heading, c) < p.turnrate) p.heading = c;
}

// Towards the own warp course by the plain difference: a course across 0 is
// reached the long way round.
void steerwarp(Tlod& p) {
  const uint8_t c = p.warpcourse;
  if (p.heading > c) p.heading = byteangle(p.heading - p.turnrate);
  if (p.heading < c) p.heading = byteangle(p.heading + p.turnrate);
  if (bytediff(p.heading, c) < p.turnrate) p.heading = c;
}

void dropout(Tlod& p) {
  p.speed = p.maxspeed;
  p.atwarp = 0;
  p.pursuit = 0;
  p.warpengaging = 0;
}

}  // namespace

void TForm1::updatewarp(Tlod& p) {
  const double z = meritko;
  const Tlod* t = targetship(p);
  if (p.pursuitcountdown == 60 || p.warpcountdown == 60) playersound("warpin", -soundattenuation);
  if (p.atwarp == 0 && p.warpengaging == 0) p.emergencywarp = 0;
  if (p.pursuit == 1 && t) steerpursuit(p, t->warpcourse);

  if (p.pursuitcountdown > 0) --p.pursuitcountdown;
  if (p.pursuitcountdown > 0 && p.pursuitcountdown < 20) p.speed += 1.0;
  if (p.pursuitcountdown == 1) {
    p.speed = 100 / z;
    p.atwarp = 1;
  }
  if (p.atwarp == 1 && p.pursuit == 1 && t) {
    const double v = t->speed / enginedivisor(*t);
    const double d = pointdistance(p.x, p.y, t->x, t->y);
    if (d < 1000 / z) p.speed = v;
    if (d > 1000 / z && v > p.speed) p.speed = v;
  }
  // A target gone from its slot has left warp as far as the pursuit knows.
  if ((!t || t->atwarp == 0) && p.atwarp == 1 && p.pursuit == 1) {
    p.speed = p.maxspeed;
    p.atwarp = 0;
    p.pursuit = 0;
  }

  if (p.warpengaging == 1) steerwarp(p);
  if (p.warpcountdown > 0) --p.warpcountdown;
  if (p.warpcountdown > 0 && p.warpcountdown < 20) p.speed += 1.0;
  if (p.warpcountdown == 1) {
    p.speed = 80 / z;
    p.atwarp = 1;
  }

  if (p.warpexitcountdown == 30) playersound("warpout", -soundattenuation);
  if (p.warpexitcountdown > 0) --p.warpexitcountdown;
  if (p.warpexitcountdown > 0 && p.warpexitcountdown < 30) p.speed -= 2 / z;
  if (p.warpexitcountdown == 1) dropout(p);

  if (p.speed < 20 / z && p.atwarp == 1) dropout(p);
  if ((Round(hullpercent(p)) < 10 || p.enginedamage == 4) && p.atwarp == 1) {
    p.heading = byteangle(p.heading + 2);
    p.speed -= 1 / z;
    if (p.speed < 0) {
      p.speed = 0;
      p.pursuit = 0;
      p.warpengaging = 0;
      p.atwarp = 0;
    }
  }
}
