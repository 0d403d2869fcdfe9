// Target keys: a ship by its number, the next target, the nearest enemy, a
// fighter, the subsystem aimed at, and the escort of allied targets.
#include <cmath>

#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/messagelog.h"

using namespace commands;

namespace {

bool anypresent(const Tlod& ship, bool torpedoes) {
  for (int k = 1; k <= 4; ++k)
    if ((torpedoes ? ship.torpedobanks[k].present : ship.pulsebanks[k].present) != 0) return true;
  return false;
}

const char* const systemnames[10] = {"Primary hull", "Torpedo launchers", "Pulse cannons", "Beam weapons", "Engines",
                                     "Energy source", "Shields", "Tractor beam", "Sensors", "Cloaking device"};

const char* const systemmessages[10] = {
    "Targeting their Primary hull.",      "Targeting their Torpedo launchers.",   "Targeting their Pulse cannons.",
    "Targeting their Beam weapons.",      "Targeting their Engines.",             "Targeting their Energy source.",
    "Targeting their Shields emitters.",  "Targeting their Tractor beam emitter.", "Targeting their Sensors pallets.",
    "Targeting their Cloaking device."};

int rounddistance(const Tlod& a, const Tlod& b) { return Round(std::hypot(b.x - a.x, b.y - a.y)); }

}  // namespace

void TForm1::targetkeys(Tlod& ship) {
  for (int n = 2; n <= 10; ++n) {
    if (!input::keydown(vk::digit(n % 10))) continue;
    if (lodecount < n || !alive(lode[n])) continue;
    ship.targetindex = static_cast<uint8_t>(n);
    stopbeams(ship);
    ship.target = &lode[n];
  }
}

// Skips the subsystems the new target does not have.
void TForm1::adjustsubsystem(Tlod& ship, bool byu) {
  if (const Tlod* t = targetship(ship)) {
    if (!anypresent(*t, true) && ship.targetsystem == 1) ship.targetsystem = 2;
    if (!anypresent(*t, false) && ship.targetsystem == 2) ship.targetsystem = 3;
    if (t->hasbeams == 0 && ship.targetsystem == 3) ship.targetsystem = 4;
    if ((t->classname == "SB" || t->classname == "TU") && ship.targetsystem == 4) ship.targetsystem = 5;
    if (t->hascloak == 0 && ship.targetsystem == 9) ship.targetsystem = 0;
  }
  if (ship.targetsystem <= 9) ship.targetsystemname = systemnames[ship.targetsystem];
  if (ship.targetsystem == 9 && !byu) ship.targetsystemname = "Cloaking";
}

void TForm1::subsystemkey(Tlod& ship) {
  if (!repeatready(delaysubsystem, held(state::subsystem))) return;
  if (ship.sensordamage >= 4 || !notheld(ship)) return;
  delaysubsystem = 20;
  ship.targetsystem = ship.targetsystem >= 9 ? 0 : ship.targetsystem + 1;
  adjustsubsystem(ship, true);
  postmessage(systemmessages[ship.targetsystem], MessageTest::newest);
}

void TForm1::nexttargetkey(Tlod& ship) {
  if (!repeatready(delaynexttarget, held(state::nexttarget))) return;
  // With the player's ship alone there is nothing to cycle through.
  if (ship.pursuit != 0 || !notheld(ship) || lodecount < 2) return;
  delaynexttarget = 20;
  stopbeams(ship);
  // One cycle at most: with no other ship alive the index comes back home.
  int index = ship.targetindex;
  for (int examined = 1; examined <= lodecount - 1; ++examined) {
    index = index + 1 > lodecount ? 2 : index + 1;
    if (alive(lode[index])) break;
  }
  ship.targetindex = static_cast<uint8_t>(index);
  ship.target = &lode[index];
  adjustsubsystem(ship, false);
}

void TForm1::protectkey(Tlod& ship) {
  if (!repeatready(delayprotect, input::keydown(vk::letter('P')))) return;
  delayprotect = 20;
  if (ship.escort == 0) {
    ship.escort = 1;
    postmessage("We are now protecting allied targets, sir.", MessageTest::newest);
  } else {
    ship.escort = 0;
    postmessage("We are no longer protecting allied targets, sir.", MessageTest::newest);
  }
}

void TForm1::fightertargetkey(Tlod& ship) {
  if (!repeatready(delayfightertarget, input::keydown(vk::letter('L')))) return;
  if (ship.pursuit != 0 || !notheld(ship)) return;
  delayfightertarget = 20;
  stopbeams(ship);
  // The aim stays on the subsystem; only the name says "Primary hull".
  ship.targetsystemname = "Primary hull";
  if (lodecount < 2) return;  // no other ship: nothing to walk
  auto livingfighter = [](const Tlod* carrier, int k) {
    return carrier && k >= 1 && k <= maxfighters && carrier->fighterused[k] == 1 && alive(carrier->fighters[k]);
  };
  bool any = false;
  for (int i = 2; i <= lodecount; ++i)
    for (int j = 1; j <= maxfighters; ++j)
      if (livingfighter(lode[i], j)) any = true;

  // The walk steps through the slots of one carrier after another. A living
  // fighter in a slot past its carrier's capacity is never reached, so the
  // walk is bounded by one pass over every slot of every ship; when it gives
  // up, the target and the walk's position stay as they were.
  const uint8_t startindex = ship.targetindex;
  const uint8_t startfighter = ship.targetfighter;
  const int steps = (maxfighters + 2) * (lodecount + 1);
  int k = ship.targetfighter;
  bool found = false;
  for (int step = 0;; ++step) {
    if (step == steps) {
      ship.targetindex = startindex;
      ship.targetfighter = startfighter;
      return;
    }
    if (!found) ++k;
    Tlod* carrier = shipat(ship.targetindex, lodecount);
    if (livingfighter(carrier, k)) {
      ship.target = &carrier->fighters[k];
      found = true;
    }
    int capacity = carrier ? carrier->fightercapacity : 0;
    if (k > capacity || k > maxfighters || capacity == 0) {
      ship.targetindex = static_cast<uint8_t>(ship.targetindex + 1 > lodecount ? 2 : ship.targetindex + 1);
      k = 0;
    }
    if (livingfighter(shipat(ship.targetindex, lodecount), k) || found || !any) break;
  }
  ship.targetfighter = static_cast<uint8_t>(k);
}

void TForm1::nearestkey(Tlod& ship) {
  if (!repeatready(delaynearest, held(state::nearest))) return;
  if (ship.pursuit != 0 || noenemyships != 0 || !notheld(ship)) return;
  // Without a living enemy in reach the key does nothing.
  int best = 500000, choice = 0;
  for (int i = 2; i <= lodecount; ++i) {
    const Tlod* other = lode[i];
    if (!other || other->side != 2 || other->hull <= 0) continue;
    int d = rounddistance(ship, *other);
    if (d < best) {  // ties keep the lower index
      best = d;
      choice = i;
    }
  }
  if (choice == 0) return;
  delaynearest = 20;
  stopbeams(ship);
  for (int i = 1; i <= lodecount; ++i)
    if (lode[i]) ship.distances[i] = rounddistance(ship, *lode[i]);
  ship.targetindex = static_cast<uint8_t>(choice);
  ship.target = &lode[choice];
  adjustsubsystem(ship, false);
}
