// The effect passes of a running tick. The weapons only record a hit (kind,
// place, trail age); these passes animate and draw it, stop the beam sounds
// of factions that no longer fire, and finish destroyed objects: explosion,
// the kill or loss counted once, and the release of a tractor beam a wreck held.
// Every Random draw here comes in a fixed order per point, x before y.
#include "battle/effects.h"

#include <algorithm>
#include <cmath>

#include "app/catalogue.h"
#include "app/form.h"
#include "battle/view.h"
#include "combat/beamsound.h"
#include "combat/messagelog.h"
#include "combat/tractorwarp.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// Radius from which each size step of the simple smoke applies, largest first.
constexpr struct {
  int radius;
  SmokeStep smoke;
} smokesteps[] = {{50, {0, 32, 16}}, {45, {1, 27, 13}}, {40, {2, 21, 11}}, {35, {3, 16, 8}}, {30, {4, 13, 7}},
                  {25, {5, 11, 5}},  {20, {6, 8, 4}},   {15, {7, 7, 3}},    {10, {8, 5, 2}}};

constexpr int trailpoints = 16;

// The flash divisor is 57 rather than 180 / pi: the flashes sit where the
// hits placed them with the same divisor.
constexpr double flashdivisor = 57;

struct Point2 {
  int x, y;
};

Point2 emitter(const Tlod& s, int r) {
  const int a = (s.heading + s.trailangle[r]) & 255;
  return {Round(s.x + bytecos(a) * s.traildist[r]), Round(s.y + bytesin(a) * s.traildist[r])};
}

}  // namespace

int flashpicture(int hitkind, int race) {
  switch (hitkind) {
    case 2:
      if (race == 2) return 11;
      if (race == 3 || race == 5) return 10;
      return race >= 1 ? 9 : -1;
    case 3: return greenfaction(race) ? 18 : 14;
    case 4: return greenfaction(race) ? 16 : 15;
    default: return -1;
  }
}

SmokeStep smokestep(int radius) {
  for (const auto& s : smokesteps)
    if (radius >= s.radius) return s.smoke;
  return {-1, 0, 0};
}

int smokeseries(int trailkind) {
  switch (trailkind) {
    case 1: return 31;
    case 2: return 22;
    case 3: return 40;
    default: return -1;
  }
}

int complexsmoke(int trailkind) {
  switch (trailkind) {
    case 1: return 12;
    case 2: return 8;
    case 3: return 13;
    default: return -1;
  }
}

void TForm1::hitflashes() {
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s || s->hitkind < 2 || s->hitkind > 4) continue;
    const double a = s->hitbearing / flashdivisor;
    s->hitx = Round(std::cos(a) * s->hitdistance + s->x);
    s->hity = Round(std::sin(a) * s->hitdistance + s->y);
    const int size = Round((s->hitkind == 2 ? 32.0 : 64.0) / meritko);
    // A faction without a picture still runs its flash to the end.
    spritedrawrotated(imageitem(ImageListParticles, flashpicture(s->hitkind, s->race)), s->hitx, s->hity, size,
                      size, s->hitframe, 0.5, 0.5, 0);
    if (++s->hitframe > 15) {
      s->hitframe = 0;
      s->hitkind = 1;
    }
  }
}

void TForm1::damagetrails() {
  const Tlod* p = lode[1];
  const double pdx = p ? bytecos(p->heading) * p->speed : 0, pdy = p ? bytesin(p->heading) * p->speed : 0;
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    const double cx = bytecos(s->heading), cy = bytesin(s->heading);
    for (int r = 1; r <= 3; ++r) {
      int32_t* tx = s->trailx[r];
      int32_t* ty = s->traily[r];
      const Point2 e = emitter(*s, r);
      if (s->trailage[r] >= 200 || s->hull <= 0) {
        std::fill(tx + 1, tx + trailpoints + 1, e.x);
        std::fill(ty + 1, ty + trailpoints + 1, e.y);
        continue;
      }
      ++s->trailage[r];
      // Older points drift back a quarter of the ship's own motion and
      // against the scrolling that follows the player's ship.
      for (int n = trailpoints; n >= 2; --n) {
        tx[n] = Round(tx[n - 1] - cx / 4 * s->speed - pdx);
        ty[n] = Round(ty[n - 1] - cy / 4 * s->speed - pdy);
      }
      tx[1] = Round(e.x - cx * s->speed);
      ty[1] = Round(e.y - cy * s->speed);
      drawtrail(*s, r);
    }
  }
}

void TForm1::drawtrail(const Tlod& s, int r) {
  const int kind = s.trailkind[r];
  if (effectslevel == 2) {
    const SmokeStep step = smokestep(s.radius);
    if (step.step < 0 || smokeseries(kind) < 0) return;
    TPictureCollectionItem* item = imageitem(ImageListParticles, smokeseries(kind) + step.step);
    for (int l = 1; l <= trailpoints; ++l) {
      const int x = s.trailx[r][l] - Random(5 - meritko) - step.offset;
      const int y = s.traily[r][l] - Random(5 - meritko) - step.offset;
      spritedraw(item, x, y, l);
    }
  } else if (effectslevel == 3) {
    if (complexsmoke(kind) < 0) return;
    TPictureCollectionItem* item = imageitem(ImageListParticles, complexsmoke(kind));
    const double full = 32.0 / meritko;
    const int size = s.radius < 40 ? Round(full * s.radius / 40) : Round(full);
    for (int l = 1; l <= trailpoints; ++l)
      spritedrawrotatedalpha(item, s.trailx[r][l], s.traily[r][l], size, size, l, 0.5, 0.5, Random(255), 150);
  }
}

void TForm1::beamsoundstops() {
  std::fill(std::begin(beamfired), std::end(beamfired), 0);
  for (int i = 1; i <= lodecount; ++i) {
    const Tlod* s = lode[i];
    if (!s || s->hull <= 0 || s->race < 1 || s->race > 6) continue;
    for (int k = 1; k <= beamemitters(*s); ++k)
      if (s->beamfiring[k] == 1) beamfired[s->race] = 1;
  }
  if (soundon != 1) return;
  for (int r = 1; r <= 6; ++r)
    if (beamfired[r] == 0) soundstop(soundfind(beamsound(r)));
}

void TForm1::destruction() {
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    // Fighters are finished whether their carrier lives or not.
    destroyobject(*s);
    eachfighter(*s, [&](Tlod& f) { destroyobject(f); });
  }
}

void TForm1::destroyobject(Tlod& o) {
  if (o.hull > 0) return;
  if (o.exploding == 1) {
    o.hull = 0;
    o.sensordamage = 1;
    for (int r = 1; r <= 3; ++r) o.trailage[r] = 250;
    // Releasing, not just switching off, gives the held ship its speed back
    // and leaves no hold behind that a later beam could mistake for its own.
    if (o.tractoron == 1) releasetractor(o);
    o.tractoron = 0;
    postmessage(o.name + " destroyed", MessageTest::full);
    if (o.speed > 0) o.speed -= 0.5;
    const int size = 3 * o.radius;
    spritedrawrotatedalpha(imageitem(ImageListParticles, explosionpicture(o.race)), Round(o.x), Round(o.y), size,
                           size, o.explosionframe, 0.5, 0.5, o.heading, 255);
    if (++o.explosionframe > 16) o.exploding = 0;
  }
  if (o.deathpending != 1) return;
  Tlod* p = lode[1];
  if (p && o.side == 1) ++p->losses;
  if (p && o.side == 2) ++p->kills;
  if (soundon == 1) {
    const double d = p ? pointdistance(o.x, o.y, p->x, p->y) : 0;
    sounddistance = std::min(6000, Round(d * meritko / 3));
    const int item = soundfind("exploze");
    soundvolume(item, -soundattenuation - sounddistance);
    soundplay(item);
  }
  o.deathpending = 0;
}
