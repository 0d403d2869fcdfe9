#pragma once
// What the two halves of one AI call share: the decisions leave a state, the
// manoeuvre flies it. The target slot is read once per call.
#include <cstdint>
#include <initializer_list>

struct Tlod;

struct AiCall {
  int32_t index = 0;         // the ship's slot; names a carrier at launch
  Tlod* target = nullptr;    // T; nullptr when the slot is empty: every test of T fails
  double distance = 0;       // to T
  double beta = 0;           // bearing of T relative to the heading, 0..256, 0 dead ahead
  bool crippled = false;     // hull under 10.5 %: no fighting manoeuvres (states 1 to 5)
  bool enginesgone = false;  // engines destroyed: no steering in states 1 to 4
};

// Angle of point (px, py) relative to the heading of `from`, a real in 0..256
// (0 dead ahead, 64 to the right, 128 astern).
double relativeangle(const Tlod& from, double px, double py);

bool oneof(int32_t v, std::initializer_list<int32_t> set);
// The class is one of these names, byte for byte.
bool classin(const Tlod& ship, std::initializer_list<const char*> names);

// The pursuit warp towards where T stands now, along the bearing beta
// relative to the heading, spinning up for `countdown` calls.
void startpursuit(Tlod& ship, const Tlod& t, double beta, int32_t countdown);
