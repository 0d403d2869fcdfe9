#pragma once
// Shared by the files of the player's battle keys: the repeat rule, the class
// names with rules of their own and the small reads every block makes.
#include <cstdint>
#include <string>

#include "battle/classnames.h"
#include "battle/shiparray.h"
#include "platform/gamemath.h"
#include "platform/input.h"

namespace commands {

// Input states of the battle key table.
namespace state {
constexpr int accelerate = 0, decelerate = 1, turnleft = 2, turnright = 3, fullstop = 4;
constexpr int firesequence = 5, firesalvo = 6, firebeams = 7, tractor = 8;
constexpr int hardleft = 9, hardright = 10, warhead = 11, torpedoaim = 12, pulseaim = 13, nearest = 14;
constexpr int subsystem = 16, pursuit = 18, warp = 19;
constexpr int up = 21, right = 22, left = 23, down = 24;
constexpr int tab = 25, nexttarget = 26, launch = 28, escape = 29, firepulse = 30;
constexpr int zoom4 = 31, zoom2 = 32, zoom1 = 33, small = 34, large = 35;
}  // namespace state

inline const char* const friendlywarning = "We should not fire on friendly targets, sir!";
inline const char* const runawayquestion = "Sir, are you sure you want to run away from the fight?";
inline const char* const emergencyengaged = "Aye aye, sir. Setting course for emergency warp.";

// The repeat rule: a held key counts its counter down, a released key clears
// it. A key may act on a tick it is down with the counter at 0.
inline void repeatcount(int32_t& counter, bool down) {
  if (!down) counter = 0;
  else if (counter > 0) --counter;
}
inline bool repeatready(int32_t& counter, bool down) {
  repeatcount(counter, down);
  return down && counter == 0;
}

inline bool held(int inputstate) { return input::inputstate(inputstate); }

}  // namespace commands
