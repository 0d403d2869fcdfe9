// The AI's cloak and its power posture, both decided by the distance to the
// target.
#include "app/form.h"
#include "battle/classnames.h"
#include "battle/lod.h"
#include "combat/ai.h"
#include "combat/tractorwarp.h"
#include "platform/gamemath.h"
#include "platform/sound.h"

namespace {

bool warpstate(int32_t state) { return state >= 6 && state <= 8; }

void setpower(Tlod& ship, uint8_t weapons, uint8_t shields, uint8_t engines) {
  ship.weaponpower = weapons;
  ship.shieldpower = shields;
  ship.enginepower = engines;
}

}  // namespace

void TForm1::aicloak(Tlod& ship, const AiCall& call) {
  const Tlod* t = call.target;
  const double near = 2000.0 / meritko;
  if (ship.cloaked == 1) {
    --ship.cloaktimer;
    if (t && call.distance < near && ship.cloaktimer > 45 && !warpstate(ship.aistate) && t->warpengaging == 0 && ship.aifixed == 0) {
      ship.aistate = 2;
      ship.aitimer = 5;
    }
    if (!warpstate(ship.aistate) && (ship.cloaktimer <= 30 || (t && call.distance >= near && ship.aifixed == 0))) {
      ship.aistate = 1;
      ship.aitimer = 50;
    }
  }
  if (ship.detecttime == 0 && ship.cloaktimer > 60) ship.cloaktimer = 60;
  // Read as: faded out with a working cloak, and any one reason to drop it.
  const bool failing = ship.cloakdamage == 3 || ship.cloakdamage == 4;
  if (ship.cloaked == 1 && ship.alpha < 95 && ship.hascloak == 1 &&
      (ship.cloaktimer <= 0 || leaking(ship) || failing)) {
    ship.cloaked = 0;
    ship.revealed = 1;
    ship.cloakroll = static_cast<uint8_t>(Random(ship.evasion));
    playersound("cloakengaged", -soundattenuation);
  }
  if (ship.cloaked == 0 && ship.alpha > 245 && ship.hascloak == 1 && ship.cloakroll == 1 &&
      ship.classname != cloakfirer && !leaking(ship) && hullpercent(ship) > 30 && !failing) {
    ship.cloaked = 1;
    ship.revealed = 0;
    ship.cloaktimer = Random(800) + 100;
    // Let go at once: a toggle request would be cleared by the tractor
    // orders later in this same call.
    if (ship.tractoron == 1) releasetractor(ship);
    if (soundon == 1) soundstop(soundfind("tractor"));
    ship.detecttime = cloakdetecttime(ship, true);
    playersound("cloakdisengaged", -soundattenuation);
  }
  // A fade: one step a call.
  if (ship.cloaked == 1 && ship.alpha > 5) ship.alpha -= 4;
  if (ship.cloaked == 0 && ship.alpha < 250) ship.alpha += 4;
  revealbyleaks(ship);
}

// Far off the engines take all the power; nearer the weapons, the most when
// nobody aims at this ship.
void TForm1::aipower(Tlod& ship, const AiCall& call) {
  const Tlod* t = call.target;
  const double d = call.distance, z = meritko;
  const bool free = ship.aistate != 5 && !warpstate(ship.aistate);
  const bool open = !classin(ship, {"SB", "TU"}) && ship.cloaked == 0 && free;
  if (t && d > 4000 / z && open) {
    setpower(ship, 0, 0, ship.corepower);
    ship.maxspeed = ship.basemaxspeed + 4 / z;
    ship.speed = ship.maxspeed;
  }
  if (t && ship.enginepower == ship.corepower && d < 2000 / z && free) {
    setpower(ship, 4, 3, 3);
    ship.maxspeed = ship.basemaxspeed;
    ship.speed = ship.maxspeed;
  }
  if (t && d < 4000 / z && open) {
    ship.enginepower = 3;
    ship.maxspeed = ship.basemaxspeed;
    ship.speed = ship.maxspeed;
  }
  ship.targeted = 0;
  for (int k = 1; k <= lodecount; ++k)
    if (lode[k] && targetship(*lode[k]) == &ship) ship.targeted = 1;
  const bool base = ship.classname == "SB";
  if (t && ship.targeted == 0 && d < 4000 / z) {
    if (base)
      setpower(ship, ship.corepower, 0, 0);
    else
      setpower(ship, 7, 0, 3);
    ship.freepower = 0;
  }
  if (t && ship.targeted == 1 && d < 1000 / z) {
    if (base)
      setpower(ship, 4, 6, 0);
    else
      setpower(ship, 4, 3, 3);
    ship.freepower = 0;
  }
}
