#pragma once
// The star field and the background tiles behind the ships.
#include <cstdint>
#include <string>

// Entries 1..hvezdycount (at most 400) of both layers.
constexpr int hvezdymax = 400;
extern double hvezdyx[hvezdymax + 1], hvezdyy[hvezdymax + 1];
extern double hvezdy2x[hvezdymax + 1], hvezdy2y[hvezdymax + 1];
extern int32_t hvezdykind[hvezdymax + 1];

struct StarFieldState {
  int32_t hvezdycount = 0;
  double backgroundx[10] = {}, backgroundy[10] = {};  // 1..9
  std::string background = "space";
  double scrollx = 0, scrolly = 0;  // scroll vector of the running tick
};
