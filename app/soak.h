#pragma once
// The soak: seeded battles of two full fleets played one after another
// through the battle runner with random keys, until a number of ticks is
// played. A battle that is decided is left the player's way (Esc, then Q)
// and the next one starts, so the count is of ticks actually played.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/runner.h"

// The generator of the soak's keys and fleets, apart from the game's own so
// the keys never change what the battle draws; the same everywhere.
class SoakRandom {
 public:
  explicit SoakRandom(uint64_t seed) : state_(seed) {}
  uint64_t next();
  // 0 .. n-1; n > 0.
  int below(int n) { return static_cast<int>(next() % static_cast<uint64_t>(n)); }

 private:
  uint64_t state_;
};

// Random held keys over the battle's keys, tick by tick. Q is never pressed
// (it would leave the battle); Esc comes in pairs, a pause and its resume.
class SoakKeys {
 public:
  explicit SoakKeys(uint64_t seed) : random_(seed) {}
  // The keys held at the next tick of the battle; the first tick of a battle
  // holds RETURN for the quote screen.
  KeyScript next(int battletick);
  // Every key the generator may hold.
  static std::vector<int> keys();

 private:
  SoakRandom random_;
  std::vector<std::pair<int, int>> holds_;  // key, last tick held
  int resumeat_ = 0;                        // a pause ends at this tick
};

// A battle of the soak: 9 ships a side from the soak's pool, at most one
// base on the map, sound on and effects at their highest.
RunnerOptions soakbattle(SoakRandom& random, uint32_t gameseed);

struct SoakOptions {
  uint32_t seed = 1;
  int ticks = 54000;
  int every = 500;      // a checkpoint of the state every so many ticks
  int warmup = 3000;    // the tick of the first resident-memory reading
  int longest = 9000;   // a battle undecided this long is left all the same
  int linger = 150;     // ticks played on after a battle is decided
};

struct SoakResult {
  int ticks = 0;
  int battles = 0;
  long warmupkb = 0, endkb = 0;  // resident memory
};

// Plays the soak, writing the checkpoints (state lines and a hash of the
// screen) to dump. Throws what the game throws.
SoakResult soak(const SoakOptions& options, std::ostream& dump);

// Resident memory of this process in kB; 0 where it cannot be read.
long residentkb();
