// Ship definition files: the 508 fixed lines, then the name pool.
#include "ships_files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace gendata {

namespace {

// Rules that turn a design row into the values the row does not spell out.
constexpr double pulseshotspeed = 22;
constexpr double pulsereloadtime = 100;  // the game recharges a cell in half its recharge period whatever this says
constexpr int reload1 = 240, reload2 = 150;  // torpedo reload ticks of warhead types 1 and 2

double torpedospeed(const ShipDesign& d) { return d.race == 3 ? 18 : 15; }
// A faster torpedo lives for fewer ticks, so the reach stays nearly equal: 4200 / 15 gives 280,
// and 4200 / 18 is cut from 233.3 to 233.
int torpedolife(const ShipDesign& d) { return static_cast<int>(4200 / torpedospeed(d)); }
// Disruptor-like beams of these makers pour their charge out in half the time.
bool burstbeams(const ShipDesign& d) { return d.race == 2 || d.race == 5; }
int trailkind(const ShipDesign& d) {
  switch (d.race) {
    case 3: return 1;
    case 2: case 5: case 13: return 3;
    default: return 2;
  }
}

// Prints up to three decimals but keeps at least one. 0.200 becomes 0.2, while 100.000 is stripped
// to "100." and gets a 0 back. The decimal point stops the loop before it can reach the zeros of
// the whole part.
std::string real(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", v);
  std::string s = b;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.push_back('0');
  return s;
}

class Lines {
 public:
  void i(long long v) { out.push_back(std::to_string(v)); }
  void b(bool v) { i(v ? 1 : 0); }
  void r(double v) { out.push_back(real(v)); }
  void t(const std::string& v) { out.push_back(v); }
  std::vector<std::string> out;
};

// Writes 12 slots of three lines whatever the number of mounts. Slots past the last mount become
// zeros, so later values keep their line numbers.
void triples(Lines& l, const std::vector<Point>& mounts, int count, bool intradius = false) {
  for (int j = 0; j < 12; ++j) {
    bool used = j < static_cast<int>(mounts.size());
    l.i(used ? count : 0);
    l.i(used ? byteangle(mounts[j]) : 0);
    if (intradius) l.i(used ? std::lround(distance(mounts[j])) : 0);
    else l.r(used ? std::round(distance(mounts[j]) * 10) / 10 : 0);
  }
}

}  // namespace

// Values are known by position alone, so each push must stay in order and happen even for absent
// weapons. The blocks add up to 7 + 4 * 44 + 7 + 4 * 48 + 2 + 100 + 10 + 9 + 5 = 508 lines.
std::vector<std::string> lodfilelines(const ShipDesign& d, const Mounts& m, const std::vector<std::string>& names) {
  Lines l;
  bool pulses = false, torpedoes = false;
  for (int k = 1; k <= 4; ++k) {
    pulses |= bankcount(d.pulses, k) > 0;
    torpedoes |= bankcount(d.torpedoes, k) > 0;
  }
  l.i(0);
  l.i(d.turnrate);
  l.r(d.maxspeed);
  l.r(0);
  l.r(d.acceleration);
  l.b(pulses);
  l.b(false);
  for (int k = 1; k <= 4; ++k) {
    int n = bankcount(d.pulses, k);
    l.b(n > 0);
    l.i(d.pulseimage);
    l.i(d.pulsedamage);
    l.i(n);
    l.r(pulseshotspeed);
    l.b(true);
    l.r(pulsereloadtime);
    l.r(pulsereloadtime);
    triples(l, m.pulse[k - 1], d.cells);
  }
  l.b(torpedoes);
  l.i(torpedolife(d));
  l.i(d.ammo1);
  l.i(d.ammo2);
  l.i(1);
  l.i(d.torpedo1);
  l.i(d.torpedo2);
  for (int k = 1; k <= 4; ++k) {
    int n = bankcount(d.torpedoes, k);
    l.b(n > 0);
    l.i(d.damage1);
    l.i(d.damage2);
    l.i(n);
    l.i(1);
    l.r(torpedospeed(d));
    l.r(0);
    l.b(true);
    l.i(std::max(reload1, reload2));
    l.r(reload1);
    l.r(reload2);
    l.b(true);
    triples(l, m.torpedo[k - 1], d.tubes);
  }
  l.b(d.beams > 0);
  l.i(d.beams);
  // The beam count above comes from the design but these slots come from the mounts, so the two
  // must agree.
  for (int i = 0; i < 20; ++i) {
    bool used = i < static_cast<int>(m.beams.size());
    l.i(used ? d.beamcapacity : 0);
    l.i(used ? m.beams[i].arc : 0);
    l.i(used ? byteangle(m.beams[i].at) : 0);
    l.i(used ? std::lround(distance(m.beams[i].at)) : 0);
    l.b(used && burstbeams(d));
  }
  l.r(d.shieldfore);
  l.r(d.shieldside);
  l.r(d.shieldside);
  l.r(d.shieldaft);
  l.r(d.hullpoints);
  l.r(d.armour);
  l.i(d.energy);
  l.i(d.energy);
  l.i(d.race);
  l.b(d.cloak);
  // This loop has no padding. The 508 lines come out only when trails holds exactly three points,
  // at three lines each.
  for (Point p : m.trails) {
    l.i(trailkind(d));
    l.i(std::lround(distance(p)));
    l.i(byteangle(p));
  }
  l.i(d.sensor);
  l.i(d.fighters > 0 ? 1 : 0);
  l.t(d.fightertype);
  l.i(d.fighters);
  l.t(d.classname);
  for (const std::string& n : names) l.t(n);
  return l.out;
}

}  // namespace gendata
