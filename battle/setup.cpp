// Battle set-up: ships from the two fleet lists, their pictures, formation,
// targets and per-battle defaults.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/fileformats.h"
#include "app/form.h"
#include "frontend/soundlevel.h"
#include "battle/lod.h"
#include "battle/setup.h"
#include "battle/shiptypes.h"
#include "combat/messagelog.h"
#include "platform/files.h"
#include "platform/gamemath.h"

namespace {

// Builds a battle from the two fleet lists and resets what the last one left behind. The ships are
// created and loaded from their type files first, then placed in formation, given their defaults,
// and handed to the battle script if there is one. Prestige values and targets are settled last,
// because the script may add, weaken or retarget ships. The routines for picture paths, radius,
// prestige and defaults stand apart since ships added later by commands need them too.
struct Place {
  int dx, dy;
};
// Side 1 ships 2..9 and side 2 ships 1..9, relative to the view centre. The
// enemy rows lie one pixel farther out than the player's.
const Place side1[10] = {{0, 0}, {0, 0}, {-400, -300}, {-400, 300}, {-800, -600}, {-800, 0},
                         {-800, 600}, {-1200, -900}, {-1200, -300}, {-1200, 300}};
const Place side2[10] = {{0, 0}, {800, 1}, {1300, -301}, {1300, 301}, {1700, -601}, {1700, 1},
                         {1700, 601}, {2100, -601}, {2100, 1}, {2100, 601}};

// Types that borrow another type's sprite and wireframe.
struct Borrowed {
  int type;
  const char* sprite;  // nullptr: its own
  const char* wireframe;
};
// A type without a row uses its own pictures. Each row must name a wireframe, as only the sprite
// may be nullptr.
const Borrowed borrowed[] = {
    {6, "\\data\\game\\aldemar\\halvenor", "\\data\\game\\aldemar\\halvenorw"},
    {18, "\\data\\game\\aldemar\\talvaskar", "\\data\\game\\aldemar\\talvaskarw"},
    {23, "\\data\\game\\xyloth\\quellox", "\\data\\game\\xyloth\\quelloxw"},
    {26, "\\data\\game\\xyloth\\glomarre", "\\data\\game\\xyloth\\glomarrew"},
    {28, "\\data\\game\\xyloth\\glomarre", "\\data\\game\\xyloth\\glomarrew"},
    {34, "\\data\\game\\aldemar\\ostrakar", "\\data\\game\\aldemar\\ostrakarw"},
    {41, "\\data\\game\\vashtani\\vrask", "\\data\\game\\vashtani\\vraskw"},
    {47, "\\data\\game\\vashtani\\durghal", "\\data\\game\\vashtani\\durghalw"},
    {63, "\\data\\game\\Essarid\\corvessan", "\\data\\game\\Essarid\\corvessanw"},
    {64, "\\data\\game\\Essarid\\corvessan", "\\data\\game\\Essarid\\corvessanw"},
    {78, nullptr, "\\data\\game\\special\\endgamesellamyrw"},
};

}  // namespace

std::string shipspritepath(int t, bool wireframe) {
  for (const Borrowed& b : borrowed)
    if (b.type == t) {
      if (wireframe) return b.wireframe;
      if (b.sprite) return b.sprite;
    }
  // Also reached by type 78 for its sprite: its row lends only the wireframe.
  return "\\data\\game\\" + typlodefile(t) + (wireframe ? "w" : "");
}

// The six strengths are summed before the single rounding: four shields of 10.4 alone give 42, not
// 40. Later tests override earlier ones, so a matching ship name beats the class.
int32_t prestigevalueof(const Tlod& s) {
  int32_t v = Round(s.shields[1] + s.shields[2] + s.shields[3] + s.shields[4] + s.armour + s.hull);
  if (s.classname == "TR") v = 40;
  if (s.classname == "Species Ulveth Bioship") v = 250000;
  if (s.classname == "Ysvandel class BB-TS") v = 120000;
  if (s.classname == "Endgame Sellamyr") v = 2000000;
  if (s.classname == "Tesmarin class BB-TS") v = 4000000;
  if (s.name == "Tavrik wing") v = 1000;
  if (s.name == "Tavrik") v = 160;
  return v;
}

// z must not be 0. Both sizes are divided in whole numbers first: a 64 by 48 sprite gives 32 + 10
// = 42 at zoom 1 and 16 + 5 = 21 at zoom 2. The two named classes take half the diagonal, without
// the margin.
int32_t spriteradius(const std::string& classname, int width, int height, int z) {
  int w = width / z, h = height / z;
  if (classname == "Quellox class BB-CC" || classname == "Tactical Quellox class BB-WS")
    return Round(std::sqrt(double(w) * w + double(h) * h) / 2);
  return std::max(w, h) / 2 + 10 / z;
}

void TForm1::readpanellayout() {
  files::TextReader f("\\data\\game\\interface\\panel.txt", fileformat::panellayout);
  readpanellayout(f);
}

void TForm1::readpanellayout(files::TextReader& f) {
  // This order is the file's order. Labels are skipped unchecked, so a swapped entry would
  // silently move the wrong panel item.
  int32_t* fields[8] = {&radarx, &radary, &armourx, &armoury, &hullx, &hully, &helmx, &helmy};
  for (int32_t* field : fields) {
    f.readline();  // label
    *field = f.readint();
  }
}

// Needs the ship file loaded and position, heading and imageindex set, since trails, radius and
// percentages derive from them. k affects only the two timers computed from it.
void TForm1::shipdefaults(Tlod& s, int k) {
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 16; ++p) {
      // All sixteen points of a trail start at one spot, turned with the ship. With heading 0,
      // trailangle 128 and traildist 20, a ship at x 400 starts them at x 380.
      s.trailx[r][p] = Round(s.x + bytecos(s.trailangle[r] + s.heading) * s.traildist[r]);
      s.traily[r][p] = Round(s.y + bytesin(s.trailangle[r] + s.heading) * s.traildist[r]);
    }
  s.firecycle = 0;
  TPictureCollectionItem* sprite = imageitem(ImageListShips, s.imageindex);
  // A missing picture counts as 0 by 0, which still leaves a radius of 10.
  s.radius = spriteradius(s.classname, sprite ? sprite->Picture.width : 0, sprite ? sprite->Picture.height : 0, 1);
  // One percent of the loaded strength. A script that lowers shields or hull afterwards leaves
  // these alone, so the ship counts as damaged rather than as weaker built.
  for (int i = 1; i <= 4; ++i) s.shieldpct[i] = s.shields[i] / 100;
  s.armourpct = s.armour / 100;
  s.hullpct = s.hull / 100;
  s.energypct = s.energy / 100.0;
  s.basemaxspeed = s.maxspeed;
  // Weapon, shield and engine power add up to corepower, 10, in every branch below: 4+3+3, 4+6+0,
  // 0+7+3 or 7+0+3. Keep that sum when adding a class, as freepower starts at 0.
  s.weaponpower = 4;
  s.shieldpower = 3;
  s.enginepower = 3;
  if (s.classname == "SB" || s.classname == "TU") {
    s.shieldpower = 6;
    s.enginepower = 0;
  } else if (s.classname == "TR") {
    s.shieldpower = 7;
    s.weaponpower = 0;
  } else if (s.classname == "CALDRIN class FF-EX") {
    s.shieldpower = 0;
    s.weaponpower = 7;
  }
  s.escort = s.classname == "SB" ? 1 : 0;
  s.freepower = 0;
  s.rechargeperiod = 900 + 50 * k;
  // From ship 20 on the formula reaches 0 and below: such a ship would regain
  // shields every tick. Keep ship 19's interval as the shortest.
  s.shieldregen = std::max(2, 40 - 2 * k);
  s.energyregen = 1000;
  s.hullregen = 100;
  s.exploding = 1;
  s.deathpending = 1;
  s.explosionframe = 0;
  for (int r = 1; r <= 3; ++r) s.trailage[r] = 250;
  s.savedsensorrating = s.sensorrating;
  s.corebreach = 0;
  s.breachcountdown = 310;
  s.held = 0;
  s.launchcountdown = 80;
  s.arrival = 0;
  s.aifixed = 0;
  s.aisaved = 3;
  for (int b = 1; b <= 4; ++b)
    for (int j = 1; j <= 12; ++j) {
      s.torpedobanks[b].damage[j] = 1;
      s.pulsebanks[b].damage[j] = 1;
    }
  for (int i = 1; i <= 20; ++i) s.beamdamage[i] = 1;
  s.enginedamage = 1;
  for (int i = 1; i <= 4; ++i) s.shielddamage[i] = 1;
  s.tractordamage = 1;
  s.sensordamage = 1;
  s.cloakdamage = 1;
  s.corepower = 10;
  s.targetsystem = 0;
  s.targetfighter = 1;
  s.targetsystemname = "Primary hull";
  s.warpengaging = 0;
  // eachfighter skips a slot until its flag is 1.
  for (int j = 1; j <= 20; ++j) s.fighterused[j] = 0;
  s.launch = 0;
}

void TForm1::vytvorlodezacnihru() {
  // A fleet from outside (a damaged battle file) must not build half a battle.
  std::string problem = checkfleet(*this);
  if (!problem.empty()) throw std::runtime_error("The battle cannot start: " + problem + ".");
  readpanellayout();
  escapewait = nowait;  // a pause of the last battle does not reach this one
  derivesound(*this);

  lodecount = shipsonmap;
  // The array owns these ships until freeships destroys them.
  lode[1] = new Tlod(0, 255, centerx, centery);
  for (int i = 2; i <= lodecount; ++i) lode[i] = new Tlod(128, 255, 0, 0);

  nameoffset = static_cast<uint8_t>(Random(9));
  int counter = 0, roundrobin = 0;
  for (int side = 1; side <= 2; ++side) {
    for (int i = 1; i <= fleetcount[side]; ++i) {
      int k = ++counter;
      Tlod& s = *lode[k];
      // Must be set before nactilod, which picks the ship's name by it.
      namecounter = static_cast<uint8_t>(k);
      int t = fleettypes[side][i];
      if (t >= 0 && t <= 80) {
        nactilod(s, typlodefile(t));
        nactizesoub(shipspritepath(t, false), 3);
        if (side == 1 && i == 1) nactizesoub(shipspritepath(t, true), 4);
      }
      // Replaces the index nactilod read from the file. Sprites are loaded in ship order, so ship
      // k has picture k - 1.
      s.imageindex = static_cast<uint8_t>(k - 1);
      if (side == 1) {
        // Turns a place in the enemy list into a ship number: with three player ships, enemy 2 is
        // ship 5.
        s.targetindex = static_cast<uint8_t>(fleettargets[i] + fleetcount[1]);
        s.side = 1;
      } else {
        // Enemies share out the player's side in turn: against three ships, four enemies target 1,
        // 2, 3 and 1.
        if (++roundrobin > fleetcount[1]) roundrobin = 1;
        s.targetindex = static_cast<uint8_t>(roundrobin);
        s.side = 2;
      }
      s.target = lodeslot(s.targetindex);
    }
  }

  counter = 0;
  for (int side = 1; side <= 2; ++side)
    for (int i = 1; i <= fleetcount[side]; ++i) {
      Tlod& s = *lode[++counter];
      // The player's ship stays at the view centre, where it was created.
      if (side == 1 && i == 1) continue;
      const Place& p = side == 1 ? side1[i] : side2[i];
      s.x = centerx + p.dx;
      s.y = centery + p.dy;
      if (side == 1) s.heading = 0;
    }

  generujhvezdy();

  noenemyships = noenemyfighters = noplayerships = noplayerfighters = 0;
  enemyescaped = playerescaped = 0;
  sidegone[1] = sidegone[2] = 0;
  goalsdone = 0;
  for (uint8_t& g : goalpending) g = 0;
  waypointgoal = primarytargetgoal = protectedgoal = 0;
  background = "space";
  // Script positions count from here, so this must precede runscript.
  originx = centerx;
  originy = centery;
  missionprestige = 0;
  // An earlier battle's result must never be credited again.
  prestigegained = prestigelost = prestigetotal = 0;
  resultshown = false;
  resultlines.clear();
  for (int u = 1; u <= 10; ++u) displaytext[u].clear();
  failclock = 0;
  failcounter = 0;
  completeclock = 0;
  completecounter = 0;
  goalsactive = 0;
  fleetwaypointx = fleetwaypointy = 0;

  // After placing, because trails start from the position, and before the script, whose changes
  // must not be overwritten.
  for (int k = 1; k <= lodecount; ++k) shipdefaults(*lode[k], k);

  clearmessages();

  Tlod& p = *lode[1];
  p.shotsatme = p.hitsonme = p.torpedoesfired = p.torpedohits = p.pulsefired = p.pulsehits = 0;
  p.startshields = Round(p.shields[1] + p.shields[2] + p.shields[3] + p.shields[4]);
  p.missioncompleted = p.missionfailed = p.missionnotcompleted = p.kills = p.losses = 0;
  if (p.classname == "Morthessk class BB-WS") {
    p.cloaked = 1;
    p.revealed = 0;
  }

  radarscale = 64;
  // The script needs zoom 1 in place: ships it adds are scaled by meritko.
  meritko = 1;
  lastmeritko = 1;
  zmenmeritko(1, 1);

  if (!nazevbitvy.empty()) runscript();
  if (goalsactive == 1) {
    currentgoal = 0;
    dalsigoal();
  }

  // lodecount may have grown in the script. Values use the strengths it left: 400 shields, 50
  // armour and 150 hull are worth 600, or 525 after SETHULL 50, unless a fixed value applies.
  for (int k = 1; k <= lodecount; ++k) {
    Tlod& s = *lode[k];
    s.prestigevalue = prestigevalueof(s);
    s.target = lodeslot(s.targetindex);
  }
}
