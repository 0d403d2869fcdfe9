#pragma once
// One combat object: ship, starbase, turret, transport or fighter. A plain
// record that the battle routines read and write directly. Arrays are 1-based
// (element 0 unused). Positions are screen pixels of the current zoom.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/shipbanks.h"

struct Tlod {
  // A slot, not a ship: the target is whatever the slot holds now, so a
  // fighter slot refilled by a new launch is targeted without re-aiming.
  Tlod** target = nullptr;  // an element of lode or of some carrier's fighters
  std::string name;
  std::string classname;
  uint8_t imageindex = 0;
  uint8_t heading = 0;
  uint8_t alpha = 0;
  uint8_t turnrate = 0;
  uint8_t course = 0;
  int32_t width = 0;
  int32_t height = 0;

  // Motion
  double x = 0, y = 0;
  double speed = 0;
  double maxspeed = 0;
  double acceleration = 0;
  double minspeed = 0;
  double basemaxspeed = 0;
  int32_t enginerepair = 0;
  uint8_t enginedamage = 0;  // also the divisor of the distance moved
  int32_t radius = 0;

  // One per cent of the set-up values
  double shieldpct[5]{};
  double armourpct = 0;
  double hullpct = 0;

  // Targeting and orders
  uint8_t inarc[5]{};
  uint8_t arcdiffa[5]{};
  uint8_t arcdiffb[5]{};
  uint8_t bearing = 0;
  uint8_t targetindex = 0;
  uint8_t targetfighter = 0;
  uint8_t targetsystem = 0;
  std::string targetsystemname;
  uint8_t firesequence = 0;
  uint8_t firesalvo = 0;
  uint8_t firepulse = 0;
  uint8_t firebeams = 0;
  uint8_t tractorkey = 0;
  uint8_t torpedoaim = 0;

  // Torpedoes
  uint8_t hastorpedoes = 0;
  uint8_t torpedotype = 0;
  int32_t torpedoimage[3]{};
  int32_t torpedoammo[3]{};
  int32_t torpedolife = 0;
  int32_t torpedowidth[5]{};
  int32_t torpedoheight[5]{};
  int32_t impactarc = 0;
  int32_t impactmount = 0;
  torpedobank torpedobanks[5];

  // Pulse weapons
  uint8_t pulseaim = 0;
  uint8_t haspulse = 0;
  int32_t pulsewidth[5]{};
  int32_t pulseheight[5]{};
  pulsebank pulsebanks[5];

  // Beams, 20 emitters in parallel arrays
  uint8_t hasbeams = 0;
  int32_t beamrepair[21]{};
  uint8_t beamdamage[21]{};
  int32_t beamcount = 0;  // at most 20
  double beamcharge[21]{};
  int32_t beamcapacity[21]{};
  uint8_t beamarc[21]{};
  uint8_t beamfiring[21]{};
  uint8_t beamangle[21]{};
  int32_t beamradius[21]{};
  uint8_t beamsecondpass[21]{};
  int32_t impactbeam = 0;
  uint8_t beamstart = 0;
  uint8_t firstpass = 0;

  // Defence: facings 1 fore, 2 at heading+64, 3 at heading+192, 4 aft
  double shields[5]{};
  double parkedshields[5]{};
  int32_t shieldrepair[5]{};
  uint8_t shielddamage[5]{};
  double armour = 0;
  double hull = 0;  // alive while above 0

  // Tractor, energy, warp core, power split and regeneration
  uint8_t tractoron = 0;
  uint8_t tractordamage = 0;
  int32_t tractorx = 0, tractory = 0;
  // The ship the beam caught and the slot it was caught through; the beam
  // lets go of it once the target slot names another.
  Tlod** tractorslot = nullptr;
  Tlod* tractortarget = nullptr;
  int32_t energy = 0;
  int32_t maxenergy = 0;
  double energypct = 0;
  int32_t corerepair = 0;
  uint8_t corepower = 0;
  uint8_t corebreach = 0;
  int32_t breachcountdown = 0;
  uint8_t shieldpower = 0;
  uint8_t weaponpower = 0;
  uint8_t enginepower = 0;
  uint8_t freepower = 0;
  int32_t shieldregen = 0;
  int32_t rechargeperiod = 0;
  int32_t energyregen = 0;
  int32_t hullregen = 0;
  int32_t shieldregencount = 0, energyregencount = 0, hullregencount = 0;

  // Destruction, race, cloak, side and AI
  uint8_t exploding = 0;
  uint8_t deathpending = 0;
  uint8_t explosionframe = 0;
  uint8_t race = 0;
  int32_t cloakrepair = 0;
  uint8_t cloakdamage = 0;
  uint8_t cloaked = 0;
  uint8_t hascloak = 0;
  uint8_t side = 0;
  uint8_t firecycle = 0;
  int32_t aistate = 0;
  int32_t aitimer = 0;
  uint8_t aioff = 0;
  uint8_t aifixed = 0;
  int32_t aisaved = 0;
  uint8_t escort = 0;

  // Damage-leak trails [trail 1..3][point 1..16] and the hit flash
  int32_t trailx[4][17]{};
  int32_t traily[4][17]{};
  uint8_t trailage[4]{};
  uint8_t hitkind = 0;
  int32_t hitx = 0, hity = 0;
  int32_t hitbearing = 0;  // degrees, the one angle that is not a byte angle
  int32_t hitdistance = 0;
  uint8_t hitframe = 0;
  uint8_t traildist[4]{};
  uint8_t trailangle[4]{};
  uint8_t trailkind[4]{};

  // Nearest-enemy scratch
  uint8_t targeted = 0;
  double distances[41]{};  // to the ship in lode slot k

  // Sensors and cloak detection
  uint8_t sensorrating = 0;
  uint8_t savedsensorrating = 0;
  int32_t sensorrepair = 0;
  uint8_t sensordamage = 0;
  int32_t detecttime = 0;
  int32_t cloaktimer = 0;
  uint8_t revealed = 0;
  uint8_t cloakroll = 0;
  uint8_t evasion = 0;
  uint8_t radarping = 0;

  // Prestige and warp
  int32_t prestigevalue = 0;
  uint8_t warpengaging = 0;
  int32_t warpcountdown = 0;
  uint8_t pursuit = 0;
  int32_t pursuitcountdown = 0;
  uint8_t warpleaving = 0;
  int32_t warpexitcountdown = 0;
  uint8_t warpcourse = 0;
  uint8_t atwarp = 0;
  uint8_t alone = 0;
  uint8_t escaped = 0;
  int32_t warproll = 0;
  uint8_t emergencywarp = 0;
  int32_t warpx = 0, warpy = 0;

  // Player statistics (lode slot 1 only)
  int32_t shotsatme = 0;
  int32_t hitsonme = 0;
  int32_t torpedoesfired = 0;
  int32_t torpedohits = 0;
  int32_t pulsefired = 0;
  int32_t pulsehits = 0;
  int32_t startshields = 0;
  int32_t endshields = 0;
  int32_t missioncompleted = 0, missionfailed = 0, missionnotcompleted = 0;
  int32_t kills = 0;
  int32_t losses = 0;

  // Bolt, distress, holding, carrier and fighter
  uint8_t bolt = 0;
  int32_t distresstimer = 0;
  uint8_t warpfollow = 0;
  uint8_t held = 0;
  uint8_t launchbay = 0;
  std::string fightertype;
  int32_t fightercapacity = 0;
  uint8_t fighterused[21]{};
  Tlod* fighters[21]{};  // owned: destroyed with the carrier
  int32_t launchcountdown = 0;
  uint8_t launch = 0;
  int32_t mothership = 0;  // fighter: lode index of its carrier
  int32_t fighterslot = 0;
  uint8_t docked = 0;  // fighter back in its carrier: no longer a ship of the battle

  // Planets, arrival, last known target and report latches
  uint8_t blocked = 0;
  uint8_t collision = 0;
  int32_t planetx = 0, planety = 0;
  int32_t arrival = 0;
  int32_t lasttargetx = 0, lasttargety = 0;
  uint8_t distresssent1 = 0;
  uint8_t distresssent2 = 0;
  uint8_t cloakfailreported = 0;
  uint8_t cloaklostreported = 0;

  Tlod(uint8_t heading, uint8_t alpha, double x, double y);
  ~Tlod();
  // Slots refer to ships by address, so a ship never moves or copies.
  Tlod(const Tlod&) = delete;
  Tlod& operator=(const Tlod&) = delete;
};

// The ship in a target slot, or nullptr when there is no slot, it is empty or
// its fighter has docked (the object stays until a launch replaces it).
inline Tlod* targetship(Tlod** slot) { return slot && *slot && (*slot)->docked == 0 ? *slot : nullptr; }
inline Tlod* targetship(const Tlod& ship) { return targetship(ship.target); }
inline bool alive(const Tlod* s) { return s && s->hull > 0; }
// The beam emitters in use, within the 20 the arrays hold.
inline int beamemitters(const Tlod& s) { return std::clamp(s.beamcount, 0, 20); }
// A new target stops every firing beam.
inline void stopbeams(Tlod& s) { std::fill(s.beamfiring + 1, s.beamfiring + 21, 0); }

// A damaged engine divides the distance moved by its state; an object that
// never had one set up moves as if intact.
inline double enginedivisor(const Tlod& ship) { return ship.enginedamage == 0 ? 1 : ship.enginedamage; }

// Per cent of the set-up values; a zero base reads as 0 per cent.
inline double hullpercent(const Tlod& s) { return s.hullpct != 0 ? s.hull / s.hullpct : 0; }
inline double armourpercent(const Tlod& s) { return s.armourpct != 0 ? s.armour / s.armourpct : 0; }

// A damage trail still smoking gives a cloaked ship away; once none smokes, a
// cloaked ship the enemy has not found yet hides again.
bool leaking(const Tlod& s);
void revealbyleaks(Tlod& s);

// Puts a new fighter object into carrier slot j (1..20); the object the slot
// held before is destroyed.
void placefighter(Tlod& carrier, int j, Tlod* fighter);

// Ship and fighter objects alive now; a rebuilt menu should leave none.
int tlodlive();
