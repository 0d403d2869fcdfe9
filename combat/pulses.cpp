// Pulse weapons: volleys, recharge, flight, hits and drawing, for one ship per
// call, right after its torpedoes (it reads the arc marks of this tick). It
// reads the fire order and never clears it. Shots have no lifetime: one that
// misses flies on until its cell fires again.
#include <cmath>

#include "app/form.h"
#include "battle/view.h"
#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

constexpr int leadsteps = 150;  // how far ahead a moving target is led
constexpr int warpfactor = 3;   // a shot from a ship at warp

bool working(const pulsebank& b, int j) { return b.damage[j] != 3 && b.damage[j] != 4; }
int emitters(const pulsebank& b) { return b.emitters < 12 ? b.emitters : 12; }
int cells(const pulsebank& b, int j) { return b.cells[j] < 5 ? b.cells[j] : 5; }

// A sum of equal steps can fall a hair short of their product; the margin
// keeps a cell charged in half the recharge period whatever its reload time.
bool charged(const pulsebank& b, int j, int r) {
  return b.reload[j][r] >= b.reloadtime[j][r] - 1e-9 * std::abs(b.reloadtime[j][r]);
}

// The highest-numbered charged cell of emitter j, or 0.
int readycell(const pulsebank& b, int j) {
  for (int r = cells(b, j); r >= 1; --r)
    if (b.ready[j][r] == 1) return r;
  return 0;
}

struct Point {
  double x, y;
};

// Where the target will be when a shot from the ship's centre can reach it.
Point leadpoint(const Tlod& ship, const Tlod& target, double shotspeed) {
  Point p{target.x, target.y};
  const double v = target.speed / enginedivisor(target);
  double travel = 0;
  for (int step = 1; step <= leadsteps; ++step) {
    p.x += bytecos(target.course) * v;
    p.y += bytesin(target.course) * v;
    travel += shotspeed;
    if (travel > pointdistance(ship.x, ship.y, p.x, p.y)) break;
  }
  return p;
}

}  // namespace

void TForm1::updatepulses(Tlod& ship) {
  canvasrelease();
  const bool player = &ship == lode[1];
  Tlod* target = targetship(ship);
  const double range = 2000.0 / meritko;
  const double distance = target ? pointdistance(ship.x, ship.y, target->x, target->y) : 0;
  const bool order = ship.firepulse == 1;

  for (int k = 1; k <= 4; ++k) {
    pulsebank& bank = ship.pulsebanks[k];
    for (int j = 1; j <= emitters(bank); ++j)
      if (bank.damage[j] > 4) bank.damage[j] = 4;
    // Asked again for every bank: the shots of the bank before may have
    // destroyed the target or shown a cloaked one.
    const bool aimed = order && ship.inarc[k] == 1 && alive(target);
    const Sighting seen = target ? sighting(ship, *target) : Sighting{};
    if (bank.present == 1 && player && aimed && distance > range && seen.report)
      postmessage("We are not in range to fire pulse weapons", MessageTest::full);
    if (bank.present == 1 && aimed && distance <= range && seen.fire) {
      const double speed = ship.atwarp == 1 ? warpfactor * bank.shotspeed : bank.shotspeed;
      const Point lead = ship.pulseaim == 0 ? leadpoint(ship, *target, speed) : Point{target->x, target->y};
      for (int j = 1; j <= emitters(bank); ++j) {
        const int r = working(bank, j) ? readycell(bank, j) : 0;
        if (r == 0) continue;
        const int mount = ship.heading + bank.mountangle[j];
        const double x = ship.x + bytecos(mount) * bank.mountradius[j];
        const double y = ship.y + bytesin(mount) * bank.mountradius[j];
        bank.shotx[j][r] = x;
        bank.shoty[j][r] = y;
        bank.inflight[j][r] = 1;
        if (target == lode[1]) ++lode[1]->shotsatme;
        if (player) ++ship.pulsefired;
        if (soundon == 1) {
          int item = soundfind("pulse");
          soundvolume(item, battlevolume(ship));
          soundplay(item);
        }
        bank.shotheading[j][r] = ship.pulseaim == 0 ? byteangle(Round(bearingcos(lead.x, lead.y, x, y) + 128))
                                                    : byteangle(ship.heading + 64 * (k - 1));
        bank.reload[j][r] = 0;
        bank.ready[j][r] = 0;
        // The key repeat counter paces the player's held key; another ship
        // firing must not hold it back.
        if (player) delayfirepulse = 10;
      }
    }
    for (int j = 1; j <= emitters(bank); ++j)
      for (int r = 1; r <= cells(bank, j); ++r) flypulse(ship, k, j, r);
  }
}

void TForm1::flypulse(Tlod& ship, int k, int j, int r) {
  pulsebank& bank = ship.pulsebanks[k];
  // A period not set up recharges nothing rather than everything at once.
  if (!heldbystasis(ship) && !charged(bank, j, r) && working(bank, j) && ship.rechargeperiod > 0)
    bank.reload[j][r] += 2 * bank.reloadtime[j][r] / ship.rechargeperiod;
  if (charged(bank, j, r)) bank.ready[j][r] = 1;
  if (bank.inflight[j][r] != 1) return;

  double& x = bank.shotx[j][r];
  double& y = bank.shoty[j][r];
  const uint8_t heading = bank.shotheading[j][r];
  // The field holds the shots of every ship on its side, the class that
  // keeps recharging in it included.
  if (!sideinstasis(ship)) {
    if (planetwithin(x, y, 512.0 / meritko)) bank.inflight[j][r] = 0;  // it may still hit this tick

    // Only the current target can be hit, unless the first escort in reach
    // takes the shot.
    Tlod* hit = targetship(ship);
    for (int i = 1; i <= lodecount; ++i) {
      Tlod* escort = lode[i];
      if (!escort || escort->escort != 1 || escort->hull <= 0 || escort->side == ship.side || escort == &ship)
        continue;
      if (Round(pointdistance(escort->x, escort->y, x, y)) <= 25.0 / meritko + escort->radius) {
        hit = escort;
        break;
      }
    }
    if (alive(hit)) {
      double dx = x - hit->x, dy = y - hit->y;
      if (dy == 0) dy = 0.01;
      double d = std::sqrt(dx * dx + dy * dy);
      if (d == 0) d = 0.01;
      if (Round(d) <= 25.0 / meritko + hit->radius) {
        bank.inflight[j][r] = 0;
        if (hit == lode[1]) ++lode[1]->hitsonme;
        if (&ship == lode[1]) ++ship.pulsehits;
        if (hit->classname == cloakfirer) hit->alpha = 200;
        shothit(ship, *hit, ShotWeapon::pulse, bank.shotdamage, 0, pulseimpact(*hit, x, y), x, y);
      }
    }

    // At warp the ship's present state decides, not its state when it fired.
    auto advance = [&](double step) {
      x += bytecos(heading) * step;
      y += bytesin(heading) * step;
    };
    if (ship.atwarp == 0) {
      advance(bank.shotspeed);
    } else {
      if (ship.pursuit == 1) advance(warpfactor * bank.shotspeed);
      if (ship.warpengaging == 1) advance(bank.shotspeed);
    }
  }
  int w = ship.pulseheight[k], h = ship.pulsewidth[k];
  if (bank.image == 5 && meritko == 4) w *= 2, h *= 2;
  // A picture the list does not hold draws nothing.
  spritedrawrotated(imageitem(ImageListParticles, bank.image), Round(x), Round(y), w, h, 0, 0.5, 0.5, heading);
}
