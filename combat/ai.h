#pragma once
// What the two halves of one AI call share: the decisions leave a state, the
// manoeuvre flies it. The target slot is read once per call.
#include <cstdint>

struct Tlod;

struct AiCall {
  int32_t index = 0;         // the ship's slot; names a carrier at launch
  Tlod* target = nullptr;    // T; nullptr when the slot is empty: every test of T fails
  double distance = 0;       // to T
  double beta = 0;           // bearing of T relative to the heading, 0..256, 0 dead ahead
  bool crippled = false;     // hull under 10.5 %: no fighting manoeuvres (states 1 to 5)
  bool enginesgone = false;  // engines destroyed: no steering in states 1 to 4
};
