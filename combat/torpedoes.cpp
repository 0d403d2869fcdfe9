// Torpedoes: fire orders, launches, reloads, flight, hits and drawing, for one
// ship per call, right after its prepoctitarget and checkplanets (it reads the
// arc marks and blocked of this tick). It reads the fire orders and never
// clears them; hits go to the damage cascade, which alone writes the target.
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

bool cloakfiring(const Tlod& s) { return s.classname == cloakfirer; }

// Pictures drawn turned along the heading; the last one also homes faster.
bool alongheading(int picture) {
  return picture == 49 || picture == 50 || picture == 51 || picture == 56 || picture == 59;
}
constexpr int fasthoming = 59;

// State 3 is out until damagecontrol steps it down to 2, when the launcher works again; repairstep
// leaves 4 alone, so it gets no repair there.
bool working(const torpedobank& b, int j) { return b.damage[j] != 3 && b.damage[j] != 4; }
// Caps the count at the highest launcher index the loops use, since the per-launcher arrays are
// walked from 1 to 12.
int launchers(const torpedobank& b) { return b.launchers < 12 ? b.launchers : 12; }
int tubes(const torpedobank& b, int j) { return b.tubes[j] < 5 ? b.tubes[j] : 5; }

// The highest-numbered loaded tube of launcher j, or 0.
int readytube(const torpedobank& b, int j) {
  for (int r = tubes(b, j); r >= 1; --r)
    if (b.ready[j][r] == 1) return r;
  return 0;
}

// The homing turn from heading h towards bearing c: the shorter way round.
double turntowards(double h, double c) {
  // Gives only a direction of one unit, not the size of the gap. From 250 towards 10 the way up
  // through 0 is 16 units against 240 back, so the answer is 1. At exactly 128 apart neither way
  // is shorter, and the turn goes towards the larger or smaller number without crossing 0.
  if (h == c) return 0;
  if (h > c) return 256 - h + c < h - c ? 1 : -1;
  return 256 - c + h < c - h ? -1 : 1;
}

}  // namespace

void TForm1::updatetorpedoes(Tlod& ship) {
  canvasrelease();
  if (ship.torpedotype < 1 || ship.torpedotype > 2) return;  // the ship file admits only 1 and 2
  const bool player = &ship == lode[1];
  const bool frozen = heldbystasis(ship);
  Tlod* target = targetship(ship);
  const double range = 4000.0 / meritko;
  int n = ship.torpedoammo[ship.torpedotype];

  for (int k = 1; k <= 4; ++k) {
    torpedobank& bank = ship.torpedobanks[k];
    for (int j = 1; j <= launchers(bank); ++j)
      if (bank.damage[j] > 4) bank.damage[j] = 4;
    // Asked again for every bank: the torpedoes of the bank before may have
    // destroyed the target or shown a cloaked one.
    const bool targetalive = alive(target);
    const double distance = target ? pointdistance(ship.x, ship.y, target->x, target->y) : 0;
    const Sighting seen = target ? sighting(ship, *target) : Sighting{};
    auto gate = [&](uint8_t order) {
      return order == 1 && ship.inarc[k] == 1 && targetalive && distance <= range && seen.fire;
    };
    auto messages = [&](uint8_t order) {
      if (!player || order != 1 || !targetalive) return;
      if (ship.inarc[k] == 1 && seen.report && distance > range)
        postmessage("We are not in range to fire torpedoes", MessageTest::full);
      if (target->alpha > 50 && ship.alpha > 50 && ship.blocked == 1)
        postmessage("They are behind the planet, sir", MessageTest::none);
    };
    if (bank.present == 1) {
      messages(ship.firesalvo);
      if (gate(ship.firesalvo))
        for (int j = 1; j <= launchers(bank); ++j) {
          int r = working(bank, j) ? readytube(bank, j) : 0;
          if (r == 0) continue;
          launchtorpedo(ship, k, j, r, true, n > 0 ? 1 : 0);
          if (n > 0) --n;
        }
      messages(ship.firesequence);
      if (gate(ship.firesequence)) {
        int candidate[13] = {};
        for (int j = 1; j <= launchers(bank); ++j)
          if (working(bank, j)) candidate[j] = readytube(bank, j);
        int advances = 0;
        do {
          if (++bank.nextlauncher > bank.launchers) bank.nextlauncher = 1;
          ++advances;
        } while ((bank.nextlauncher > 12 || candidate[bank.nextlauncher] == 0) && advances < 13);
        int j = bank.nextlauncher;
        if (j <= 12 && candidate[j] != 0)
          launchtorpedo(ship, k, j, candidate[j], false, ship.torpedoammo[ship.torpedotype] > 0 ? 1 : 0);
      }
    }
    for (int j = 1; j <= launchers(bank); ++j) {
      if (!sideinstasis(ship)) bank.spin = byteangle(bank.spin + 12);
      for (int r = tubes(bank, j); r >= 1; --r) flytorpedo(ship, k, j, r, frozen);
    }
  }
}

void TForm1::launchtorpedo(Tlod& ship, int k, int j, int r, bool salvo, uint8_t hadammo) {
  torpedobank& bank = ship.torpedobanks[k];
  const int mount = ship.heading + bank.mountangle[j];
  bank.shotx[j][r] = ship.x + bytecos(mount) * bank.mountradius[j];
  bank.shoty[j][r] = ship.y + bytesin(mount) * bank.mountradius[j];
  bank.inflight[j][r] = 1;
  bank.firedinwarp[j][r] = ship.atwarp == 1 ? 1 : 0;
  Tlod* target = targetship(ship);
  if (target && target == lode[1]) ++lode[1]->shotsatme;
  if (&ship == lode[1]) ++ship.torpedoesfired;
  // The slot steers the torpedo and may later be handed to an escort; the index below keeps the
  // target chosen at launch.
  bank.shottargetslot[j][r] = ship.target;
  bank.shottarget[j][r] = ship.targetindex;
  bank.shottype[j][r] = ship.torpedotype;
  bank.hadammo[j][r] = hadammo;
  if (soundon == 1) {
    int item = soundfind("photonsnd");
    soundvolume(item, battlevolume(ship));
    soundplay(item);
  }
  int direction;
  if (ship.torpedoaim == 0) {
    // Near the edge of the arc the shot is pulled back towards its axis. With the axis at 64, a
    // bearing of 40 gives arcdiffa 24 and a launch at 61; a bearing of 90 gives arcdiffb 26 and a
    // launch at 69.
    if (ship.arcdiffa[k] < 22 || ship.arcdiffb[k] < 22) direction = ship.bearing;
    else if (ship.arcdiffa[k] < 33) direction = byteangle(ship.bearing + 21);
    else direction = byteangle(ship.bearing - 21);
  } else {
    direction = byteangle(ship.heading + 64 * (k - 1));
  }
  bank.age[j][r] = 0;
  bank.shotheading[j][r] = direction;
  bank.reloadtimer[j][r] = 0;
  bank.ready[j][r] = 0;
  // The key repeat counters pace the player's held fire keys; another ship
  // firing must not hold them back.
  if (&ship == lode[1]) (salvo ? delayfiresalvo : delayfiretorpedo) = 10;
}

// Handles one tube: its reload first, then the flight and drawing of the torpedo it launched.
// Reloading follows the ship's present torpedo type, while the flight keeps the type stored at
// launch. Stasis stops the reload count and the movement, but a torpedo in flight is still drawn.
void TForm1::flytorpedo(Tlod& ship, int k, int j, int r, bool frozen) {
  torpedobank& bank = ship.torpedobanks[k];
  const int type = ship.torpedotype;
  int32_t& stock = ship.torpedoammo[type];
  if (bank.reloadtimer[j][r] < bank.reloadtime[type][j][r] && bank.hadammo[j][r] == 1 && working(bank, j) &&
      !frozen) {
    // A reload that would take a warhead from an empty stock does not start.
    if (bank.reloadtimer[j][r] + 1 == 1 && stock <= 0) {
      // With the flag cleared, the test above fails on the following ticks too, so the tube stays
      // empty while the flag is 0.
      bank.hadammo[j][r] = 0;
    } else if (++bank.reloadtimer[j][r] == 1) {
      // Paid once, on the first tick; a reload halted by damage or stasis keeps its count and
      // resumes without taking another warhead.
      --stock;
    }
  }
  if (bank.reloadtimer[j][r] >= bank.reloadtime[type][j][r] && bank.ready[j][r] == 0) bank.ready[j][r] = 1;
  if (bank.inflight[j][r] != 1) return;

  double& x = bank.shotx[j][r];
  double& y = bank.shoty[j][r];
  double& heading = bank.shotheading[j][r];
  const int shottype = bank.shottype[j][r] == 2 ? 2 : 1;
  const int picture = ship.torpedoimage[shottype];
  if (!frozen) {
    // Clearing inflight does not end this pass: the torpedo can still hit, and is drawn one last
    // time. A life of 100 at meritko 2 runs out on tick 200.
    if (ship.torpedolife * meritko <= ++bank.age[j][r]) bank.inflight[j][r] = 0;

    Tlod* homedon = targetship(bank.shottargetslot[j][r]);
    if (homedon) {
      double c = bearingcos(x, y, homedon->x, homedon->y);
      double turn = turntowards(heading, c);
      if (ship.torpedoaim == 1) turn *= 0.6;
      if (picture == fasthoming && alive(homedon)) turn *= 3;
      const Tlod* current = targetship(ship);
      // Whether to turn depends on the ship's current target, even if this torpedo homes on
      // another. Once the torpedo is as far from the ship as that target, it flies straight on,
      // unless the target is cloaked but revealed.
      bool follow = false;
      if (current) {
        bool visible = current->cloaked != 1 && current->alpha > 95 &&
                       pointdistance(ship.x, ship.y, current->x, current->y) > pointdistance(ship.x, ship.y, x, y);
        follow = visible || (current->cloaked == 1 && current->revealed == 1);
      }
      if (follow) heading = Round(heading + turn);
    }
    if (heading > 255) heading -= 256;
    if (heading < 0) heading += 256;

    if (planetwithin(x, y, 512.0 / meritko)) bank.inflight[j][r] = 0;

    for (int i = 1; i <= lodecount; ++i) {
      Tlod* escort = lode[i];
      if (!escort || escort->escort != 1 || escort->hull <= 0 || escort->side == ship.side || escort == &ship)
        continue;
      // The new slot is stored with the shot, so the torpedo homes on the escort from the next
      // tick. If several are in reach, the last in the list gets it.
      if (Round(pointdistance(escort->x, escort->y, x, y)) <= 25.0 / meritko + escort->radius)
        bank.shottargetslot[j][r] = &lode[i];
    }

    // Measured to whoever holds the torpedo now, an escort that took it over
    // included.
    if (Tlod* holder = targetship(bank.shottargetslot[j][r]); alive(holder)) {
      double c = bearingcos(x, y, holder->x, holder->y);
      double d = pointdistance(x, y, holder->x, holder->y);
      // Tested before this tick's move. At meritko 2 and radius 30 the limit is 42.5, so a rounded
      // distance of 42 hits and 43 does not.
      if (Round(d) <= 25.0 / meritko + holder->radius) {
        bank.inflight[j][r] = 0;
        // Goes by the index from launch, so a torpedo aimed at ship 1 counts even when an escort
        // took the hit.
        if (bank.shottarget[j][r] == 1 && lode[1]) ++lode[1]->hitsonme;
        if (&ship == lode[1]) ++ship.torpedohits;
        if (cloakfiring(*holder)) holder->alpha = 200;
        shothit(ship, *holder, ShotWeapon::torpedo, bank.warheaddamage[shottype], shottype,
                torpedoimpact(*holder, c), x, y);
      }
    }

    const int angle = Round(heading);
    double speed = bank.torpedospeed;
    // At a bank speed of 10, a torpedo fired in warp moves 40 a tick from bank 1 and 10 from bank
    // 3; from banks 2 and 4 it stays where it was launched.
    if (bank.firedinwarp[j][r] == 1) speed = k == 1 ? 4 * speed : k == 3 ? speed : 0;
    x += bytecos(angle) * speed;
    y += bytesin(angle) * speed;
  }
  // A picture the list does not hold draws nothing.
  spritedrawrotated(imageitem(ImageListParticles, picture), Round(x), Round(y), ship.torpedowidth[k],
                    ship.torpedoheight[k], 0, 0.5, 0.5, alongheading(picture) ? Round(heading) : bank.spin);
}
