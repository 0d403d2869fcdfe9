#include "app/soak.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>

#include "battle/lod.h"
#include "frontend/fleetmap.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/surface.h"

uint64_t SoakRandom::next() {
  // splitmix64: the same numbers on every system and library.
  uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

namespace {

// The battle's keys by how a player uses them: how often a press starts
// (in a thousand ticks) and how long it is held at most.
struct KeyKind {
  const char* names;
  int perthousand;
  int longest;
};

const KeyKind keykinds[] = {
    {"NUMPAD4 NUMPAD6 NUMPAD7 NUMPAD9 NUMPAD8 NUMPAD2 NUMPAD5", 60, 60},  // helm
    {"C X V SPACE", 50, 20},                                             // weapons
    {"2 3 4 5 6 7 8 9 0 T N L U", 30, 3},                                // targeting
    {"P S A H K J SHIFT", 15, 3},                                        // orders
    {"UP RIGHT LEFT DOWN INSERT DELETE HOME END PAGEUP PAGEDOWN", 30, 20},  // shields, power
    {"NUMPAD0 NUMPAD1 TAB", 2, 3},                                       // warp, cloak
    {"F1 F2 F5 F6 F7 CTRL ALT RETURN", 4, 2},                            // view, HUD
};
constexpr int pausesperthousand = 1;

std::vector<int> keysof(const char* names) {
  std::vector<int> keys;
  std::string name;
  for (const char* c = names;; ++c) {
    if (*c && *c != ' ') {
      name += *c;
      continue;
    }
    if (!name.empty()) keys.push_back(input::keyfromname(name));
    name.clear();
    if (!*c) return keys;
  }
}

}  // namespace

std::vector<int> SoakKeys::keys() {
  std::vector<int> all;
  for (const KeyKind& k : keykinds)
    for (int key : keysof(k.names)) all.push_back(key);
  all.push_back(input::keyfromname("ESCAPE"));
  return all;
}

KeyScript SoakKeys::next(int battletick) {
  const int escape = input::keyfromname("ESCAPE");
  if (battletick == 1) {
    holds_.clear();
    resumeat_ = 0;
    holds_.push_back({input::keyfromname("RETURN"), 1});
  }
  for (const KeyKind& k : keykinds) {
    if (random_.below(1000) >= k.perthousand) continue;
    std::vector<int> keys = keysof(k.names);
    holds_.push_back({keys[static_cast<size_t>(random_.below(static_cast<int>(keys.size())))],
                      battletick + random_.below(k.longest)});
  }
  // A pause lasts a moment; Esc is pressed again to resume.
  if (resumeat_ == battletick) holds_.push_back({escape, battletick});
  else if (resumeat_ < battletick && random_.below(1000) < pausesperthousand) {
    holds_.push_back({escape, battletick});
    resumeat_ = battletick + 3 + random_.below(60);
  }
  KeyScript script;
  std::vector<std::pair<int, int>> still;
  for (const auto& [key, last] : holds_) {
    script.hold(battletick, battletick, key);
    if (last > battletick) still.push_back({key, last});
  }
  holds_ = std::move(still);
  return script;
}

namespace {

// Each fleet holds a carrier, so fighters fly in every battle, and a pulse
// ship; beams and torpedoes nearly all ships have. No bases: the editor
// allows one on the whole map.
const int carriers[] = {1, 5, 7, 9, 22, 27, 62, 63, 66, 80};
const int pulseships[] = {3, 22, 23, 28, 41, 42, 45, 47, 50, 51, 56, 59, 62, 63, 64, 72, 75, 76, 79};

template <size_t N>
int pick(SoakRandom& random, const int (&pool)[N]) {
  return pool[random.below(static_cast<int>(N))];
}

std::vector<int> soakfleet(SoakRandom& random) {
  std::vector<int> fleet = {pick(random, carriers), pick(random, pulseships)};
  while (fleet.size() < 9) {
    int type = random.below(81);
    if (!isbasetype(type)) fleet.push_back(type);
  }
  // Any of them may be the flagship.
  for (size_t i = fleet.size() - 1; i > 0; --i)
    std::swap(fleet[i], fleet[static_cast<size_t>(random.below(static_cast<int>(i) + 1))]);
  return fleet;
}

uint64_t screenhash() {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  for (uint16_t px : presentedpixels()) {
    h = (h ^ (px & 255)) * 1099511628211ull;
    h = (h ^ (px >> 8)) * 1099511628211ull;
  }
  return h;
}

void checkpoint(std::ostream& dump, int played, int battle, const BattleRunner& runner) {
  char line[96];
  std::snprintf(line, sizeof line, "soak tick %d battle %d screen %016llx\n", played, battle,
                static_cast<unsigned long long>(screenhash()));
  dump << line << runner.state();
}

}  // namespace

RunnerOptions soakbattle(SoakRandom& random, uint32_t gameseed) {
  RunnerOptions o;
  o.fleet1 = soakfleet(random);
  o.fleet2 = soakfleet(random);
  o.seed = gameseed;
  o.soundslevel = 4;
  o.effectslevel = 3;
  return o;
}

long residentkb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  if (!(statm >> size >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

SoakResult soak(const SoakOptions& o, std::ostream& dump) {
  SoakResult result;
  SoakRandom random(o.seed);
  SoakKeys keys(random.next());
  // The clock only moves with the ticks, so nothing depends on the machine.
  app::setvirtualclock(true);
  while (result.ticks < o.ticks) {
    ++result.battles;
    BattleRunner runner(soakbattle(random, static_cast<uint32_t>(random.next())));
    int decidedat = 0, leaveat = 0;
    KeyScript leaving;
    while (result.ticks < o.ticks && runner.inbattle()) {
      int t = runner.tick() + 1;
      if (!decidedat && (!runner.form().resultlines.empty() || t > o.longest)) {
        decidedat = t;
        leaveat = t + o.linger;
      }
      if (leaveat && t >= leaveat) {
        // Esc pauses (the pause waits for its release), then Q leaves;
        // a pause of the random keys already under way is resumed first.
        leaving = KeyScript();
        int phase = (t - leaveat) % 4;
        if (phase == 0) leaving.hold(t, t, input::keyfromname(runner.form().frozen ? "Q" : "ESCAPE"));
        runner.step(leaving);
      } else {
        runner.step(keys.next(t));
      }
      app::advanceclock(33);
      ++result.ticks;
      if (result.ticks == o.warmup) result.warmupkb = residentkb();
      if (o.every > 0 && result.ticks % o.every == 0) checkpoint(dump, result.ticks, result.battles, runner);
    }
    checkpoint(dump, result.ticks, result.battles, runner);
  }
  // The last battle may be cut off mid-way, so it never went back to the menu
  // (which hands its freed memory back); as the game does, hand it back here so
  // the reading is of what is still held, not of the allocator's spare pages.
  app::releasefreememory();
  app::setvirtualclock(false);
  result.endkb = residentkb();
  return result;
}
