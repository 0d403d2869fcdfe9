#pragma once
// The result screens of a battle and what leaving it carries to the menu.
#include <cstdint>
#include <string>
#include <vector>

struct ResultState {
  int32_t prestigegained = 0, prestigelost = 0, prestigetotal = 0;
  // The texts the result screens drew in the last tick that drew any, for
  // the runner's state dump.
  std::vector<std::string> resultlines;
  bool drewresult = false;  // in this tick
  // A result screen was drawn in this battle: leaving credits the total of
  // the last one drawn, the prestige the player was shown.
  bool resultshown = false;
};

// A result line's distance left of the screen's middle: the base for one
// digit of round(value / 4), five pixels more per digit up to seven.
int prestigelineoffset(int base, int32_t value);
