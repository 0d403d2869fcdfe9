// TAB: the temporal stasis field of two ship classes, and the cloak. The
// cloak fades by 3 alpha per tick, and TAB toggles it only at the ends of a
// fade, so a held TAB cloaks and decloaks in turn.
#include <algorithm>
#include <functional>

#include "app/form.h"
#include "battle/commandkeys.h"
#include "combat/messagelog.h"

using namespace commands;

void TForm1::stasiskey(Tlod& ship) {
  if (!held(state::tab) || ship.hull <= 0) return;
  const bool ysvandel = ship.classname == stasisship, tesmarin = ship.classname == timeship;
  if (!((ysvandel && stasis1 == 0) || tesmarin)) return;
  const int32_t cost = ysvandel ? 270 : 100;
  if (stasis2 != 0 || ship.energy <= cost) return;
  stasis2 = 1;
  stasistimer = 600;  // 20 seconds
  ship.energy -= cost;
  postmessage("TEMPORAL STASIS FIELD CREATED", MessageTest::full);
  // Their fighters are not touched.
  for (int i = 1; i <= lodecount; ++i)
    if (lode[i] && lode[i]->side == 2) {
      lode[i]->speed = 0;
      lode[i]->tractoron = 0;
    }
}

// The sound named for engaging plays when the cloak drops, the one for
// disengaging when it rises; the AI does the same.
void TForm1::cloakkey(Tlod& ship) {
  if (!held(state::tab) || stasis1 != 0 || ship.hascloak != 1 || ship.hull <= 0) return;
  if (ship.cloaked == 1 && ship.alpha < 95) {
    ship.cloaked = 0;
    ship.revealed = 1;
    playersound("cloakengaged", -soundattenuation);
  } else if (ship.cloaked == 0 && ship.alpha > 245 && ship.cloakdamage != 3 && ship.cloakdamage != 4) {
    ship.cloaked = 1;
    ship.revealed = 0;
    ship.detecttime = cloakdetecttime(ship);
    playersound("cloakdisengaged", -soundattenuation);
  }
}

// How long the enemy needs to find the cloaked ship: set by the best sensors
// on the other side; a rating of 100 gives 0 and passes to the next lower.
int32_t TForm1::cloakdetecttime(const Tlod& ship, bool ai) {
  for (int i = ai ? 1 : 2; i <= lodecount; ++i)
    if (lode[i]) sensorsort[i] = lode[i]->sensorrating;
  // For the player entry 1 keeps what it held before and is sorted with the others.
  std::sort(sensorsort + 1, sensorsort + 1 + lodecount, std::greater<int32_t>());
  int32_t detecttime = 0;
  for (int rank = 1; rank <= lodecount; ++rank) {
    for (int i = 1; i <= lodecount; ++i) {
      const Tlod* other = lode[i];
      if (other && other->sensorrating == sensorsort[rank] && other->side != ship.side && other->hull > 0)
        detecttime = (100 - other->sensorrating) * 30;
    }
    if (detecttime != 0 || noenemyships == 1 || (ai && noplayerships == 1)) break;
  }
  return detecttime;
}

void TForm1::cloakfade(Tlod& ship) {
  // From 45 the rise passes 249 and stops at 252.
  if (ship.cloaked == 1 && ship.alpha > 45) ship.alpha -= 3;
  if (ship.cloaked == 0 && ship.alpha < 250) ship.alpha += 3;
}

// A cloaking device lost while faded drops the cloak at once, gate or not.
void TForm1::forceddecloak(Tlod& ship) {
  if (ship.cloaked == 1 && ship.alpha < 95 && (ship.cloakdamage == 3 || ship.cloakdamage == 4)) {
    ship.cloaked = 0;
    ship.revealed = 1;
    playersound("cloakengaged", -soundattenuation);
  }
}
