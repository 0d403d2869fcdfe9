// The decisions of one AI call (lodai, before the manoeuvre), in their fixed
// order: each may set the manoeuvre state and its timer, and a later one
// overrides an earlier one. The random draws come in this order too, so a
// seed replays the battle. Only the stasis field writes other ships; the
// steering is left to the manoeuvre, apart from the crippled drift.
#include <string>

#include "app/form.h"
#include "battle/classnames.h"
#include "battle/frametrace.h"
#include "battle/lod.h"
#include "combat/ai.h"
#include "combat/bridgereports.h"
#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/weaponarcs.h"
#include "platform/gamemath.h"

namespace {

// Bearing of T relative to the heading, 0..256; 0 without a target.
double relativebearing(const Tlod& ship, const Tlod* t) { return t ? relativeangle(ship, t->x, t->y) : 0; }

double shieldpercent(const Tlod& ship, int s) { return ship.shields[s] / ship.shieldpct[s]; }

// The side's own stasis flag; a side outside the two has none.
bool sideheld(const TForm1& f, uint8_t side) {
  return (side == 1 && f.stasis1 != 0) || (side == 2 && f.stasis2 != 0);
}

void warheadchange(TForm1& f, Tlod& ship) {
  if (!tubesempty(ship)) return;
  const int old = ship.torpedotype;
  if (old == 1 && ship.torpedoammo[2] > 0) ship.torpedotype = 2;
  if (old == 2 && ship.torpedoammo[1] > 0) ship.torpedotype = 1;
  f.reloadtubes(ship, old);
}

void evasionscore(Tlod& ship, const AiCall& call) {
  ship.evasion = 20;
  bool allfacings = true;
  for (double threshold : {70.0, 50.0, 30.0, 10.0})
    for (int s = 1; s <= 4; ++s) {
      if (ship.shieldpct[s] <= 0) {
        allfacings = false;
        continue;
      }
      if (shieldpercent(ship, s) < threshold) --ship.evasion;
    }
  if (!allfacings || !call.target) return;
  const int s = shieldfacing(call.beta);
  if (s != 0 && shieldpercent(ship, s) < 4) ship.evasion = 2;
}

void fitsubsystem(Tlod& ship, const Tlod* t) {
  if (!t) return;
  bool torpedoes = false, pulses = false;
  for (int k = 1; k <= 4; ++k) {
    torpedoes = torpedoes || t->torpedobanks[k].present == 1;
    pulses = pulses || t->pulsebanks[k].present == 1;
  }
  uint8_t& s = ship.targetsystem;
  if (!torpedoes && s == 1) s = 2;
  if (!pulses && s == 2) s = 3;
  if (t->hasbeams == 0 && s == 3) s = 4;
  if (classin(*t, {"SB", "TU"}) && s == 4) s = 5;
  if (t->hascloak == 0 && s == 9) s = 0;
}

}  // namespace

int32_t TForm1::strength(uint8_t side) const { return side == 1 || side == 2 ? sidestrength[side] : 0; }

void TForm1::aidecisions(Tlod& ship, AiCall& call) {
  if (ship.armour < 0) ship.armour = 0;
  if (ship.hull < 0) ship.hull = 0;
  if (ship.launchbay == 1) {
    if (ship.launchcountdown == 0) {
      trace("launchfighters", ship);
      launchfighters(ship, call.index);
      ship.launchcountdown = 80;
    } else {
      --ship.launchcountdown;
    }
  }
  // A countdown: once per call.
  if (ship.atwarp == 0 && ship.arrival > 0) --ship.arrival;
  if (hullpercent(ship) > 10 && ship.enginedamage != 4) ship.held = 0;
  aifirerhythm(ship);
  if (ship.atwarp == 1 && ship.speed < 20.0 / meritko) {
    ship.speed = ship.maxspeed;
    ship.atwarp = ship.pursuit = ship.warpengaging = 0;
  }
  call.target = targetship(ship);
  const Tlod* t = call.target;
  call.distance = t ? pointdistance(ship.x, ship.y, t->x, t->y) : 0;
  if (t && t->warpengaging == 1 && t->atwarp == 0 && !oneof(ship.aistate, {6, 8}) && ship.aifixed == 0) {
    ship.aistate = 1;
    ship.aitimer = 150;
  }
  warheadchange(*this, ship);
  aistasis(ship);
  const double hull = hullpercent(ship);
  if (ship.race == 6 && ship.classname == ramfighter && ship.enginedamage < 4 && ship.warpengaging == 0 &&
      hull > 11 && hull < 40 && !oneof(ship.aistate, {5, 7}) && enemyescaped == 0 && ship.aifixed == 0) {
    const int v = Random(1000) + 1;
    if (v == 50 && t && t->revealed == 1) {
      ship.aistate = 9;
      ship.aitimer = 10000;
      postmessage("THEY ARE ON COLLISION COURSE!!", MessageTest::full);
    }
  }
  call.beta = relativebearing(ship, t);
  aiwarps(ship, call);
  evasionscore(ship, call);
  const int r = Round(hull);
  if ((r <= 10 || ship.enginedamage == 4) && ship.atwarp == 0 && ship.aifixed == 0) {
    ship.aistate = 3;
    ship.aitimer = 300;
  }
  aitimeout(ship, call);
  if (ship.aitimer < 1 && ship.aifixed == 1 && ship.aistate == 11) {
    ship.aistate = ship.aisaved;
    ship.aitimer = 300;
  }
  --ship.aitimer;
  fitsubsystem(ship, t);
  aicloak(ship, call);
  aipower(ship, call);
  aidrift(ship, r);
  // A fade: one step a call.
  if (ship.classname == cloakfirer && ship.alpha > 10) ship.alpha -= 10;
  call.crippled = r <= 10;
  if (call.crippled) return;
  aicloseorders(ship, call);
  call.enginesgone = ship.enginedamage == 4;
}

// One salvo of every weapon each 30 calls; a crippled ship holds its fire.
void TForm1::aifirerhythm(Tlod& ship) {
  const int r = Round(hullpercent(ship));
  if (r > 10 && !sideheld(*this, ship.side) && ship.blocked == 0) {
    ++ship.firecycle;
    const uint8_t fire = ship.firecycle == 15 ? 1 : 0;
    ship.firesalvo = ship.firepulse = ship.firebeams = fire;
    if (ship.firecycle == 30) ship.firecycle = 0;
  }
  // At exactly 10 per cent the rhythm stands still; the orders must not.
  if (r <= 10) ship.firesalvo = ship.firepulse = ship.firebeams = 0;
}

void TForm1::aistasis(Tlod& ship) {
  const bool tesmarin = ship.classname == timeship;
  if (!tesmarin && ship.classname != stasisship) return;
  int v = Random(100);
  if (tesmarin) v = Random(500);
  // A side outside the two has no enemy side to hold.
  uint8_t* enemyflag = ship.side == 1 ? &stasis2 : ship.side == 2 ? &stasis1 : nullptr;
  if (v != 50 || ship.energy <= 270 || !enemyflag || *enemyflag != 0) return;
  *enemyflag = 1;
  stasistimer = 600;
  ship.energy -= 270;
  if (tesmarin) ship.energy += 100;
  postmessage("TEMPORAL STASIS FIELD DETECTED!!", MessageTest::full);
  for (int k = 1; k <= lodecount; ++k) {
    Tlod* other = lode[k];
    if (other && other->side != ship.side && other->classname != timeship) {
      other->speed = 0;
      other->tractoron = 0;
    }
  }
}

// Following a target into warp, the retreat, the distress calls and the
// pursuit warp.
void TForm1::aiwarps(Tlod& ship, const AiCall& call) {
  const Tlod* t = call.target;
  const double hull = hullpercent(ship);
  const bool space = background == "space";
  const Tlod* player = lode[1];
  if (t && ship.enginedamage < 4 && hull > 10 && !oneof(ship.aistate, {5, 6, 8}) && t->atwarp == 1 &&
      ship.pursuit == 0 && !classin(ship, {"fighters", "SB", "TR", "TU"}) && enemyescaped == 0 && space &&
      ship.aifixed == 0 && (strength(ship.side) > t->hull + t->armour || ship.race == 5 || ship.race == 6) &&
      (t != player || player->warpfollow == 2)) {
    ship.warpcourse = t->heading;
    ship.pursuit = 1;
    ship.pursuitcountdown = 70;
    ship.aistate = 7;
    ship.aitimer = 10000;
  }
  ship.alone = 1;
  for (int k = 1; k <= lodecount; ++k)
    if (lode[k] && lode[k] != &ship && lode[k]->hull > 0 && lode[k]->side == 2) ship.alone = 0;
  if (t && !oneof(ship.race, {2, 5, 6}) && ship.enginedamage < 4 && ship.warpengaging == 0 && hull > 11 &&
      hull < 40 && ship.alone == 1 && !classin(ship, {"fighters", "SB", "TU"}) && !oneof(ship.aistate, {5, 7}) &&
      enemyescaped == 0 && strength(t->side) > strength(ship.side) && space && ship.aifixed == 0) {
    ship.warproll = Random(1000) + 1;
    if (ship.warproll == 50) {
      ship.warpengaging = 1;
      ship.warpcourse = static_cast<uint8_t>(Random(255) + 1);
      ship.warpcountdown = 160;
      ship.aistate = 6;
      ship.aitimer = 10000;
      postmessage("THEY ARE WARMING UP THEIR WARP ENGINES!!", MessageTest::full);
    }
  }
  aidistress(ship);
  const double z = meritko;
  if (t && call.distance > 6000 / z && call.distance < 40000 / z && !oneof(ship.aistate, {6, 7}) &&
      t->atwarp == 0 && !classin(ship, {"SB", "fighters", "TR", "TU"}) && ship.enginedamage < 4 && hull > 10 &&
      ship.pursuit == 0 && space && ship.aifixed == 0) {
    startpursuit(ship, *t, call.beta, 110);
  }
}

// Each call is made once a battle, and only when its text is shown.
void TForm1::aidistress(Tlod& ship) {
  if (ship.side != 1) return;
  const double hull = hullpercent(ship);
  if (hull < 80 && ship.distresssent1 == 0 &&
      postmessage("This is " + ship.name + ". We could use some assistance.", MessageTest::full)) {
    ship.distresssent1 = 1;
    ship.distresstimer = 200;
  }
  if (hull < 20 && ship.distresssent2 == 0 &&
      postmessage("THIS IS " + ship.name + ". WE HAVE SUSTAINED SERIOUS DAMAGE AND REQUESTING IMMEDIATE ASSISTANCE!",
                  MessageTest::full)) {
    ship.distresssent2 = 1;
    ship.distresstimer = 400;
  }
}

// A state run out: a new subsystem, state and timer, drawn in this order.
void TForm1::aitimeout(Tlod& ship, const AiCall& call) {
  if (ship.aitimer >= 1 || ship.aifixed != 0) return;
  const Tlod* t = call.target;
  ship.targetsystem = static_cast<uint8_t>(Random(10));
  if (classin(ship, {piercingflagship, timeship})) ship.targetsystem = 5;
  ship.aistate = 3 + Random(2);
  const bool weakend = ship.shieldpct[1] > 0 && ship.shieldpct[4] > 0 &&
                       (shieldpercent(ship, 1) < 10 || shieldpercent(ship, 4) < 10);
  if (weakend && t && hullpercent(*t) > 10) ship.aistate = 3;
  if (t && hullpercent(*t) <= 10) ship.aistate = 4;
  ship.aitimer = Random(300) + 150;
  ship.cloakroll = static_cast<uint8_t>(Random(ship.evasion));
}

// The course follows the heading; a crippled ship drifts in a slow spin, and
// is lost outside open space.
void TForm1::aidrift(Tlod& ship, int r) {
  if (classin(ship, {"SB", "TU"})) return;
  const bool engines = ship.enginedamage != 4;
  if ((ship.atwarp == 1 && r > 10 && engines) || (ship.atwarp == 0 && r >= 10 && engines)) ship.course = ship.heading;
  if ((r <= 10 || !engines) && ship.atwarp == 0) {
    if (background != "space") ship.hull = 0;
    if (!neverspins(ship.classname)) ship.heading = static_cast<uint8_t>(ship.heading + 2);
    if (ship.held == 0) ship.speed = 2.0 / meritko;
  }
}

// Tractor pulses, approach, break-off, obstacles, shields and a cloaked
// target: only for a ship still able to fight.
void TForm1::aicloseorders(Tlod& ship, AiCall& call) {
  const Tlod* t = call.target;
  const double z = meritko;
  ship.tractorkey = 0;
  if (ship.aitimer % 400 == 0 && ship.aitimer != 0 && t && t->speed > 0 && !oneof(ship.aistate, {6, 7, 8}) &&
      ship.blocked == 0 && ship.aifixed == 0) {
    ship.aistate = 1;
    ship.tractorkey = 1;
  }
  if (ship.tractoron == 1 && ship.aitimer == 0) ship.tractorkey = 1;
  if (t && call.distance > 1000 / z && ship.cloaked == 0 && !oneof(ship.aistate, {5, 6, 7, 8, 11, 13}) &&
      ship.aifixed == 0) {
    ship.aistate = 1;
    ship.aitimer = 150;
  }
  call.beta = relativebearing(ship, t);
  if (t && call.distance < 2.0 * (t->radius + ship.radius) && (call.beta < 32 || call.beta > 224) &&
      !oneof(ship.aistate, {5, 6, 7, 8, 9, 10, 11, 13}) && ship.aifixed == 0) {
    ship.aistate = 2;
    ship.aitimer = 30;
  }
  if (pointdistance(ship.x, ship.y, ship.planetx, ship.planety) < 3.0 * (ship.radius + 512) &&
      !oneof(ship.aistate, {5, 7, 8}) && ship.classname != "SB" && ship.collision == 1) {
    if (ship.aifixed == 1) ship.aisaved = ship.aistate;
    ship.aistate = 11;
    ship.aitimer = 90;
  }
  for (int s = 1; s <= 4; ++s)
    if (ship.shieldpct[s] > 0 && shieldpercent(ship, s) < 5 && ship.energy > 100 && ship.aitimer % 100 == 0 &&
        ship.shielddamage[s] < 3) {
      ship.energy -= 50;
      ship.shields[s] += 500.0;
      if (lode[1] && targetship(*lode[1]) == &ship)
        postmessage("They are reinforcing their shields", MessageTest::full);
    }
  if (t && t->cloaked == 1 && !oneof(ship.aistate, {5, 6, 7, 8, 11}) && ship.aifixed == 0) {
    if (t->alpha < 95) ship.aistate = 4;
    if (t->revealed == 1 && t->classname != cloakfirer) ship.aistate = 1;
  }
  if (t && t->alpha > 160) {
    ship.lasttargetx = Round(t->x);
    ship.lasttargety = Round(t->y);
  }
}
