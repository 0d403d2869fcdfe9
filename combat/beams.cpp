// Beam weapons and the energy bolt. The frame loop calls updatebeams twice a
// tick for each object, before and after its sprite, so that the emitters
// marked for the second pass are drawn over the ship; updatelightning runs
// once, between the two. Both read the fire order and never clear it; hits go
// to the damage cascades, which alone write the target's defences. An escort
// may hold the ship's target slot during a call, never after it.
#include <algorithm>

#include "app/form.h"
#include "battle/classnames.h"
#include "battle/view.h"
#include "combat/beamarcs.h"
#include "combat/beamsound.h"
#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

constexpr TColor yellow = rgbcolor(255, 255, 0), white = rgbcolor(255, 255, 255);
constexpr int keyrepeat = 20;  // ticks before a held SPACE fires again
constexpr int glowpicture = 20;

bool cloakfiring(const Tlod& s) { return s.classname == cloakfirer; }
bool working(const Tlod& s, int i) { return s.beamdamage[i] != 3 && s.beamdamage[i] != 4; }
double range() { return 2000.0 / meritko; }
double distance(const Tlod& a, const Tlod& b) { return pointdistance(a.x, a.y, b.x, b.y); }

// The three ways S may see V well enough to fire beams or the bolt.
bool seen(const Tlod& s, const Tlod& v) {
  return s.alpha > 50 && (v.alpha > 50 || v.revealed == 1 || cloakfiring(v));
}

// The bearing of V from S relative to S's heading, 0..256.
double relativebearing(const Tlod& s, const Tlod& v) {
  double rb = bearingsin(s.x, s.y, v.x, v.y) - s.heading;
  return rb < 0 ? rb + 256 : rb;
}

// The outer line is thinner as the view zooms out.
int outerwidth() { return meritko == 1 ? 3 : meritko == 2 ? 2 : 1; }

struct Point {
  int x, y;
};
// The point r pixels from the centre of ship s along byte angle a.
Point along(const Tlod& s, int a, double r) {
  return {Round(s.x + bytecos(a) * r), Round(s.y + bytesin(a) * r)};
}
Point emitterpoint(const Tlod& s, int i) { return along(s, s.heading + s.beamangle[i], s.beamradius[i]); }

// Where a beam that is not stopped by a shield ends on V: the mount S aims at,
// picked at the shot's start, or V's centre.
Point impactpoint(const Tlod& s, const Tlod& v) {
  const int k = s.impactarc, j = s.impactmount;
  const bool bank = k >= 1 && k <= 4 && j >= 1 && j <= 12;
  switch (s.targetsystem) {
    case 1:
      if (!bank) break;
      return along(v, v.heading + v.torpedobanks[k].mountangle[j], v.torpedobanks[k].mountradius[j]);
    case 2:
      if (!bank) break;
      return along(v, v.heading + v.pulsebanks[k].mountangle[j], v.pulsebanks[k].mountradius[j]);
    case 3:
      if (s.impactbeam < 1 || s.impactbeam > 20) break;
      return emitterpoint(v, s.impactbeam);
  }
  return {Round(v.x), Round(v.y)};
}

// The beam's colours by the firing ship's race; other races fire yellow.
struct BeamColours {
  TColor shieldouter, hullouter, inner, farinner;  // farinner: the inner line at zoom 4
};
struct RaceBeam {
  int race;
  BeamColours colours;
};
constexpr TColor red = rgbcolor(255, 0, 0), darkgreen = rgbcolor(0, 128, 0), green = rgbcolor(0, 255, 0);
constexpr TColor skyblue = rgbcolor(0, 128, 255);
constexpr RaceBeam racebeams[] = {
    {1, {red, red, yellow, rgbcolor(255, 102, 0)}},
    {2, {darkgreen, darkgreen, yellow, rgbcolor(114, 168, 0)}},
    {3, {green, green, white, rgbcolor(82, 254, 90)}},
    {4, {yellow, yellow, white, rgbcolor(251, 254, 133)}},
    {5, {green, green, white, rgbcolor(82, 254, 90)}},
    {6, {skyblue, rgbcolor(0, 0, 255), white, skyblue}},
    {13, {skyblue, skyblue, white, skyblue}},
};

BeamColours beamcolours(const Tlod& s) {
  // Two classes fire in a colour of their own, whatever their race.
  auto all = [](TColor k) { return BeamColours{k, k, k, k}; };
  if (s.classname == timeship) return all(rgbcolor(210, 0, 255));
  if (s.classname == othranidestroyer) return all(skyblue);
  for (const RaceBeam& r : racebeams)
    if (r.race == s.race) return r.colours;
  return all(yellow);
}

// The outer line, then the inner one over the same path.
void beamline(Point from, Point to, TColor outer, TColor inner) {
  TPen& pen = surfacecanvas().Pen;
  pen.Color = outer;
  pen.Width = outerwidth();
  canvasmoveto(from.x, from.y);
  canvaslineto(to.x, to.y);
  pen.Color = inner;
  pen.Width = 1;
  canvasmoveto(from.x, from.y);
  canvaslineto(to.x, to.y);
}

}  // namespace

const char* beamsound(int race) {
  static const char* const names[7] = {nullptr, "stralor", "vdisruptor", "edisruptor", "obeam", "Xbeam", "Hbeam"};
  return race >= 1 && race <= 6 ? names[race] : nullptr;
}

void TForm1::updatebeams(Tlod& s) {
  Tlod** const ordered = s.target;
  Tlod* v = targetship(s);
  if (v) {
    s.bearing = byteangle(Round(bearingcos(s.x, s.y, v->x, v->y)));
    // An escort of V's side standing in the line of fire takes the beams for
    // this call. The march ends at V at the latest: a small target passed
    // beside would otherwise never stop it.
    const double reach = distance(s, *v);
    // The escorts that could step in, in slot order; without one the march
    // cannot change the target.
    int escorts[maxlode], count = 0;
    if (reach < 4000.0 / meritko)
      for (int i = 1; i <= lodecount; ++i) {
        Tlod* e = lode[i];
        if (e && e != &s && e->escort == 1 && alive(e) && e->side == v->side) escorts[count++] = i;
      }
    if (count > 0) {
      double mx = s.x, my = s.y;
      for (double covered = 10;; covered += 10) {
        mx += bytecos(s.bearing) * 10;
        my += bytesin(s.bearing) * 10;
        const double tov = pointdistance(mx, my, v->x, v->y);
        Tlod** escort = nullptr;
        for (int k = 0; k < count && !escort; ++k) {
          Tlod* e = lode[escorts[k]];
          if (Round(pointdistance(e->x, e->y, mx, my)) <= 25.0 / meritko + e->radius) escort = &lode[escorts[k]];
        }
        if (escort) {
          s.target = escort;
          break;
        }
        if (Round(tov) <= 25.0 / meritko + v->radius || covered >= reach) break;
      }
      v = targetship(s);
    }
  }

  for (int i = 1; i <= 20; ++i)
    if (s.beamdamage[i] > 4) s.beamdamage[i] = 4;

  if (v) {
    const bool player = &s == lode[1];
    const double rb = relativebearing(s, *v);
    const double d = distance(s, *v);
    if (player && s.firebeams == 1 && alive(v) && d > range() && v->alpha > 50 && s.alpha > 50 && s.hasbeams == 1)
      postmessage("We are not in range to fire beam weapons", MessageTest::full);

    if (s.firebeams == 1 && alive(v) && d <= range() && seen(s, *v)) {
      if (player) delayfirebeams = keyrepeat;
      // One start a tick for the whole ship: the lowest-numbered emitter
      // ready with the target in its arc. One still firing is not ready,
      // however full: a small one would otherwise take every start and pick
      // a new impact point mid-shot.
      for (int i = 1; i <= beamemitters(s) && s.beamstart == 1; ++i) {
        if (s.beamfiring[i] == 1 || s.beamcharge[i] <= s.beamcapacity[i] - 5 || !working(s, i) ||
            !beamarccovers(s.beamarc[i], rb))
          continue;
        s.impactbeam = Random(20) + 1;
        s.impactarc = Random(4) + 1;
        s.impactmount = Random(12) + 1;
        s.beamfiring[i] = 1;
        s.beamstart = 0;
      }
    }

    // A start in the first call keeps the sound going in the second one too.
    if (soundon == 1 && s.beamstart == 0)
      if (const char* name = beamsound(s.race)) {
        const Tlod* p = lode[1];
        const int term = std::min(6000, Round((p ? distance(s, *p) : 0) * meritko));
        const int item = soundfind(name);
        soundvolume(item, -(soundattenuation + term));
        if (term < 3000) soundplay(item);
      }

    double b = rb + s.heading;
    if (b > 256) b -= 256;
    const BeamColours colours = beamcolours(s);
    TPen& pen = surfacecanvas().Pen;
    for (int i = 1; i <= beamemitters(s); ++i) {
      if (s.beamfiring[i] != 1 || (s.firstpass != 1 && s.beamsecondpass[i] != 1)) continue;
      const Point e = emitterpoint(s, i);
      pen.Color = yellow;
      const double r = beamimpact(*v, s);
      const int f = shieldfacing(r);
      if (TPictureCollectionItem* glow = imageitem(ImageListParticles, glowpicture))
        spritedrawrotatedalpha(glow, e.x, e.y, Round(itemwidth(glow) / (2.0 * meritko)),
                               Round(itemheight(glow) / (2.0 * meritko)), 0, 0.5, 0.5, 0, 255);
      const bool shieldup = f != 0 && v->shields[f] > 0;
      const TColor inner = meritko == 4 ? colours.farinner : colours.inner;
      if (shieldup && (v->alpha > 250 || cloakfiring(*v)))
        beamline(e, along(*v, Round(b - 128), v->radius), colours.shieldouter, inner);
      else if (!(shieldup && v->alpha == 250))
        beamline(e, impactpoint(s, *v), colours.hullouter, inner);
      pen.Color = white;
      const double c = s.beamcapacity[i];
      s.beamcharge[i] -= c / 40;
      if (cloakfiring(*v)) v->alpha = 200;
      beamhit(s, *v, c, s.beamcharge[i] < 0, r);
      if (s.beamcharge[i] < 0 || !alive(v)) {
        s.beamfiring[i] = 0;
        s.beamcharge[i] = 0;
      }
    }
  }

  if (!heldbystasis(s) && s.rechargeperiod > 0)
    for (int i = 1; i <= beamemitters(s); ++i)
      if (s.beamfiring[i] == 0 && s.beamcharge[i] < s.beamcapacity[i] && working(s, i))
        s.beamcharge[i] += static_cast<double>(s.beamcapacity[i]) / s.rechargeperiod;

  s.target = ordered;
}

void TForm1::updatelightning(Tlod& s) {
  const double c1 = s.beamcapacity[1];
  double& q1 = s.beamcharge[1];
  const int a0 = byteangle(s.heading + s.beamangle[1]);
  Tlod* v = targetship(s);
  const bool player = &s == lode[1];
  // A ship without a capacity on emitter 1 has no bolt to charge.
  if (s.firebeams == 1 && alive(v) && distance(s, *v) <= range() && seen(s, *v) && c1 > 0 &&
      q1 / c1 * 100 > 95) {
    if (player) delayfirebeams = keyrepeat;
    // The cone is not symmetric: 32 units to the right of the bow, 26 to the left.
    const double rel = relativebearing(s, *v);
    if (rel < 32 || rel > 230) s.bolt = 1;
    if (!player) {
      s.aistate = 10;
      s.aitimer = 150;
    }
  }

  TPen& pen = surfacecanvas().Pen;
  if (s.bolt == 1) {
    q1 -= c1 / 80;
    if (q1 < 10) s.bolt = 0;  // this tick still strikes
    pen.Color = yellow;
    pen.Width = outerwidth();
    const Point e = along(s, a0, s.beamradius[1]);
    canvasmoveto(e.x, e.y);
    // The bolt does not aim: it runs ahead along the heading with a spread
    // that narrows as it goes, and hits whatever it reaches.
    double len = 0;
    int spread = 20;
    bool struck = false;
    for (;;) {
      len += Random(20);
      const int angle = byteangle(s.heading + Random(spread) - Round(spread / 2.0));
      const Point p = along(s, angle, len);
      canvaslineto(p.x, p.y);
      if (spread > 5) --spread;
      struck = v && pointdistance(p.x, p.y, v->x, v->y) < v->radius;
      if (struck || p.x < -3000 || p.x > 3000 || p.y < -3000 || p.y > 3000) break;
    }
    if (struck && bolthit(s, *v, beamimpact(*v, s))) s.bolt = 0;
  }
  if (s.bolt == 0 && q1 < c1) q1 += c1 / 500;
  pen.Width = 1;
  canvasrelease();
}
