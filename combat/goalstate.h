#pragma once
// Mission goal state kept in the form.
#include <cstdint>
#include <string>

// The goal file of goal n, below the program's folder: the script writes it,
// the goals read it, the menu deletes it.
std::string goalfilename(int n);

struct GoalState {
  double waypointx = 50000, waypointy = 50000;  // parked far away
  double fleetwaypointx = 0, fleetwaypointy = 0;
  uint8_t goalsactive = 0, goalsdone = 0;
  uint8_t goalpending[101] = {};  // 0..100
  uint8_t failclock = 0, completeclock = 0;
  int32_t failcounter = 0, completecounter = 0;
  uint8_t waypointgoal = 0, primarytargetgoal = 0, protectedgoal = 0;
  int32_t missionprestige = 0;
  int32_t currentgoal = 0;
  int32_t primarytarget = 0, protectedship = 0;  // ship numbers of the destroy and protect goals

  // A clock is counted, and so shown, only under the goal kinds that count
  // it: a fail clock set for a protect goal would stand still for ever.
  bool failclockcounts() const {
    return goalsactive == 1 && failclock == 1 && (primarytargetgoal == 1 || waypointgoal == 1);
  }
  bool completeclockcounts() const { return goalsactive == 1 && completeclock == 1 && protectedgoal == 1; }
};
