/*
 * Turns weapon hits into losses of shield, armour, hull and subsystems. A relative bearing first
 * picks one of four shields, and a bearing that picks none makes the hit do nothing. Torpedoes and
 * pulses go through shothit, which plans the result without touching the target, picks the sound
 * from the plan and then writes it. Beams, the bolt and ramming change the target directly. Except
 * for ramming, damage that reaches the hull can go on to damagesubsystems, whose rolls grow
 * harsher as the hull falls.
 */
#include "combat/damage.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/form.h"
#include "battle/view.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"
#include "platform/sound.h"

namespace {

bool isclass(const Tlod& s, const char* name) { return s.classname == name; }

// Mount states are raised without a cap (each weapon caps its own at 4
// before use), but never wrap round to a working state.
void raise(uint8_t& state) {
  if (state < 255) ++state;
}
void raisecapped(uint8_t& state) {
  if (state < 4) ++state;
}

// Bank and mount are drawn without looking at how many launchers the ship has, so a hit may land
// on an unused place, and several may fall on one mount.
void launcherhits(Tlod& v, int n) {
  for (int i = 0; i < n; ++i) {
    int bank = Random(4) + 1;
    raise(v.torpedobanks[bank].damage[Random(12) + 1]);
  }
}
void emitterhits(Tlod& v, int n) {
  for (int i = 0; i < n; ++i) {
    int bank = Random(4) + 1;
    raise(v.pulsebanks[bank].damage[Random(12) + 1]);
  }
}
void beamhits(Tlod& v, int n) {
  for (int i = 0; i < n; ++i) raise(v.beamdamage[Random(20) + 1]);
}

void energysourcehit(Tlod& v) {
  if (v.corepower > 0) --v.corepower;
  if (v.corepower < 1) v.corebreach = 1;
  // One point is taken from the first of the four that still has any: with weapons at 0 and
  // shields at 2, shields drop to 1 and the rest stay.
  for (uint8_t* power : {&v.weaponpower, &v.shieldpower, &v.enginepower, &v.freepower})
    if (*power > 0) {
      --*power;
      break;
    }
}

// Returns the generator hit.
int shieldgeneratorhit(Tlod& v) {
  int g = Random(4) + 1;
  raisecapped(v.shielddamage[g]);
  // Exactly 3, not 3 or more: a further hit raises the state to 4 and must not overwrite the
  // parked strength with the 0 left here.
  if (v.shielddamage[g] == 3) {
    v.parkedshields[g] = v.shields[g];
    v.shields[g] = 0;
  }
  return g;
}

void sensorrule(Tlod& v) {
  if (v.sensordamage != 1) v.sensorrating = 0;
}

// One of the effects 4..9 (engines .. cloaking device); shields return the
// generator number, the others 0.
int systemhit(Tlod& v, int system) {
  switch (system) {
    case 4: raisecapped(v.enginedamage); break;
    case 5: energysourcehit(v); break;
    case 6: return shieldgeneratorhit(v);
    case 7: raisecapped(v.tractordamage); break;
    case 8: raisecapped(v.sensordamage); break;
    case 9: raisecapped(v.cloakdamage); break;
  }
  return 0;
}

void restarttrail(const Tlod& s, Tlod& v, int effectslevel) {
  if (effectslevel <= 1 || s.atwarp != 0) return;
  int r = Random(3) + 1;
  v.trailage[r] = static_cast<uint8_t>(Random(80));
}

bool pierces(const Tlod& s, const Tlod& v, ShotWeapon weapon, int type) {
  if (weapon != ShotWeapon::torpedo || isclass(v, timeship)) return false;
  return isclass(s, timeship) || (isclass(s, piercingflagship) && type == 1);
}

}  // namespace

// Going round from the bow the facings are 1, 2, 4, 3. The exact boundaries 32, 96, 160 and 224
// give 0, which callers must test before using it as an index.
int shieldfacing(double r) {
  if (r < 32 || r > 224) return 1;
  if (r > 32 && r < 96) return 2;
  if (r > 96 && r < 160) return 4;
  if (r > 160 && r < 224) return 3;
  return 0;
}

// Adding 128 turns the course c round to the side it came from. With c 0 and heading 64 the result
// is 64, facing 2.
int torpedoimpact(const Tlod& v, double c) { return byteangle(byteangle(Round(c + 128)) - v.heading); }

int pulseimpact(const Tlod& v, double shotx, double shoty) {
  double dx = shotx - v.x, dy = shoty - v.y;
  if (dy == 0) dy = 0.01;
  double d = std::sqrt(dx * dx + dy * dy);
  if (d == 0) d = 0.01;
  // The two stand-ins make a shot at the centre read 64.
  return byteangle(byteangle(Round(bearingcosof(dx, dy, d))) - v.heading);
}

// Bearing of the shooter as seen from the target, left unrounded. Bearing 20 with heading 200
// gives -180, then 76, which is facing 2.
double beamimpact(const Tlod& v, const Tlod& s) {
  double r = bearingsin(v.x, v.y, s.x, s.y) - v.heading;
  if (r < 0) r += 256;
  if (r > 256) r -= 256;
  return r;
}

ShotHit planshothit(const Tlod& s, const Tlod& v, ShotWeapon weapon, double d, int type, double r, double shotx,
                    double shoty) {
  ShotHit hit;
  hit.facing = shieldfacing(r);
  if (hit.facing == 0) return hit;
  const bool pierce = pierces(s, v, weapon, type);
  // An alpha of exactly 250 sets neither flag, so an ordinary shot then takes nothing from shield
  // or armour.
  const bool fully = v.alpha > 250, notfully = v.alpha < 250;
  const bool cloakfiring = isclass(v, cloakfirer);
  const bool shieldsalways = cloakfiring || (weapon == ShotWeapon::torpedo && isclass(v, timeship));
  double shield = v.shields[hit.facing], armour = v.armour, hull = v.hull;

  // The shield may go below zero here; the rest is carried on further down. Shield 50 with d 30
  // gives -40, and armour 100 then becomes 60.
  if (!pierce && (fully || shieldsalways)) shield -= 3 * d;
  if (pierce) {
    hull -= 3 * d;
    if (s.targetsystem == 5) hull = 0;
  }

  // Start from the target's present flash, because some cases below set only part of these fields.
  hit.hitkind = v.hitkind;
  hit.hitdistance = v.hitdistance;
  hit.hitbearing = v.hitbearing;
  hit.hitx = v.hitx;
  hit.hity = v.hity;
  hit.flash = !(shield > 0 && v.alpha == 250);
  if (hit.flash) {
    const bool onshield = shield > 0 && fully;
    const bool onarmour = shield <= 0 || (notfully && !cloakfiring);
    if (onshield) hit.hitkind = 2;
    // Armour is read before this shot's loss is taken off, so the shot that breaks it still shows
    // as an armour hit.
    if (onarmour) hit.hitkind = armour <= 0 ? 4 : 3;
    if (pierce) hit.hitkind = 4;
    const double dist = pointdistance(v.x, v.y, shotx, shoty);
    if (onshield) hit.hitdistance = Round(dist);
    if (shield <= 0 || pierce) hit.hitdistance = std::abs(Round(dist - v.radius / 2.0));
    int h = v.hitbearing;
    if (dist != 0) h = Round(safeasin((v.y - shoty) / dist) * 57);
    // The arcsine alone cannot tell left from right, so the quadrant is restored here, with y
    // growing downwards. A shot 30 right and 40 below has dist 50 and h -53, which becomes 53; the
    // point then comes out at about 30, 40 again.
    if (shotx >= v.x && shoty >= v.y) h = std::abs(h);
    else if (shotx < v.x) h += 180;
    else h = 360 - h;
    hit.hitbearing = h;
    hit.hitx = Round(v.x + std::cos(h / 57.0) * dist);
    hit.hity = Round(v.y + std::sin(h / 57.0) * dist);
  }

  if (shield < 0) {
    armour += shield;
    shield = 0;
  }
  if (notfully && !cloakfiring) armour -= s.targetsystem == 0 ? 3 * d : 2 * d;
  if (armour < 0) {
    hull += armour;
    armour = 0;
    ++hit.rolls;
  }
  // A piercing shot that also overruns the armour earns two rolls. The hull is not held at zero
  // here.
  if (pierce) ++hit.rolls;
  hit.shield = shield;
  hit.armour = armour;
  hit.hull = hull;
  return hit;
}

void applyshothit(const Tlod& s, Tlod& v, const ShotHit& hit, int effectslevel) {
  if (hit.facing == 0) return;
  v.shields[hit.facing] = hit.shield;
  v.armour = hit.armour;
  v.hull = hit.hull;
  if (hit.flash) {
    v.hitframe = 0;
    v.hitkind = hit.hitkind;
    v.hitdistance = hit.hitdistance;
    v.hitbearing = hit.hitbearing;
    v.hitx = hit.hitx;
    v.hity = hit.hity;
  }
  // The rolls must follow the writes: damagesubsystems reads the new hull, and may zero a shield
  // that a later write would restore.
  for (int i = 0; i < hit.rolls; ++i) {
    damagesubsystems(s, v);
    restarttrail(s, v, effectslevel);
  }
}

const char* hitsound(uint8_t hitkind) {
  switch (hitkind) {
    case 2: return "HitShield";
    case 3: return "HitArmour";
    case 4: return "HitHull";
  }
  return nullptr;
}

void beamhit(const Tlod& s, Tlod& v, double c, bool lastpass, double r) {
  int f = shieldfacing(r);
  if (f == 0) return;
  const bool cloakfiring = isclass(v, cloakfirer);
  const bool shieldup = v.alpha > 250 || cloakfiring;
  const bool bare = v.alpha < 250 && !cloakfiring;  // not fully visible: the shields let it through
  const double tick = c / 40;
  // Each layer is tested after the one above was reduced, so a tick that breaks the shield also
  // costs armour. With c 400 and shield 4, the shield ends at 0 and the armour loses the full 10.
  if (v.shields[f] > 0 && shieldup) v.shields[f] -= tick;
  if (v.shields[f] <= 0 || bare) v.armour -= tick;
  if (v.armour <= 0 && (v.shields[f] <= 0 || bare)) {
    if (s.targetsystem == 0) {
      v.hull -= tick;
    } else {
      // Aimed fire does half the hull damage, 5 instead of 10 at c 400, and rolls for subsystems
      // once, on the beam's last pass.
      v.hull -= c / 80;
      if (lastpass) damagesubsystems(s, v);
    }
  }
  for (int k = 1; k <= 4; ++k)
    if (v.shields[k] < 0) v.shields[k] = 0;
  if (v.armour < 0) v.armour = 0;
  if (v.hull < 0) v.hull = 0;
}

// The whole 400 falls on the outermost layer still above zero. True means the hull went below zero
// and was set to 0; updatelightning then ends the bolt.
bool bolthit(const Tlod& s, Tlod& v, double r) {
  int f = shieldfacing(r);
  if (f == 0) return false;
  if (v.shields[f] > 0) {
    v.shields[f] -= 400;
  } else if (v.armour > 0) {
    v.armour -= 400;
  } else {
    v.hull -= 400;
    damagesubsystems(s, v);
  }
  if (v.hull >= 0) return false;
  v.hull = 0;
  return true;
}

// The excess runs through all layers: damage 100 on shield 50 and armour 20 costs the hull 30.
void ramhit(Tlod& v, double damage, double r) {
  int f = shieldfacing(r);
  if (f == 0) return;
  v.shields[f] -= damage;
  if (v.shields[f] < 0) {
    v.armour += v.shields[f];
    v.shields[f] = 0;
  }
  if (v.armour < 0) {
    v.hull += v.armour;
    v.armour = 0;
  }
}

void damagesubsystems(const Tlod& s, Tlod& v) {
  // Tenths of the hull lost: 0 when intact, 6 at 40 percent. It adds hits and shortens the odds
  // below.
  const int x = Round((100 - hullpercent(v)) / 10);
  if (s.targetsystem == 0) {
    int n = Random(9) + 1;
    if (n == 1) launcherhits(v, x + 2);
    if (n == 2) emitterhits(v, x + 2);
    if (n == 3) beamhits(v, x + 1);
    // Each draw may send the roll on to the test of the number drawn.
    for (int system = 4; system <= 9; ++system) {
      if (n != system) continue;
      // Only a 4 does damage, one chance in 15 on an intact hull and one in 9 at x 6. A 7 drawn at
      // system 4 leads to the tractor's test, with a fresh draw.
      n = Random(15 - x);
      if (n == 4) {
        int g = systemhit(v, system);
        if (system == 6) n = g;
      }
      if (system == 8) sensorrule(v);
    }
    return;
  }
  switch (s.targetsystem) {
    case 1: launcherhits(v, x + 4); return;
    case 2: emitterhits(v, x + 4); return;
    case 3: beamhits(v, x + 2); return;
  }
  if (s.targetsystem > 9) return;
  // Aimed at systems 4 to 9, the chance is a flat one in five, whatever the hull.
  if (Random(5) == 4) systemhit(v, s.targetsystem);
  if (s.targetsystem == 8) sensorrule(v);
}

int32_t TForm1::battlevolume(const Tlod& ship) const {
  const Tlod* p = lode[1];
  double d = p ? pointdistance(ship.x, ship.y, p->x, p->y) : 0;
  // Multiplying by meritko undoes the zoom. With soundattenuation 500, a ship 800 away at meritko
  // 2 gives -2100.
  return -(soundattenuation + std::min(6000, Round(d * meritko)));
}

void TForm1::shothit(const Tlod& s, Tlod& v, ShotWeapon weapon, double d, int type, double r, double shotx,
                     double shoty) {
  ShotHit hit = planshothit(s, v, weapon, d, type, r, shotx, shoty);
  if (hit.facing != 0 && hit.flash && soundon == 1)
    if (const char* name = hitsound(hit.hitkind)) {
      int item = soundfind(name);
      soundvolume(item, battlevolume(v));
      soundplay(item);
    }
  applyshothit(s, v, hit, effectslevel);
}
