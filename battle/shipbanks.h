#pragma once
// The two weapon-bank records of a ship: one bank of each kind per firing arc.
// Arrays are 1-based (element 0 unused); [j][r] is launcher or emitter j
// (1..12) and its tube or cell r (1..5).
#include <cstdint>

struct Tlod;

struct torpedobank {
  int32_t repair[13]{};
  uint8_t damage[13]{};
  uint8_t present = 0;
  int32_t warheaddamage[3]{};  // per warhead type; a hit deals three times this
  uint8_t launchers = 0;       // at most 12
  uint8_t nextlauncher = 0;
  uint8_t spin = 0;
  double torpedospeed = 0;
  uint8_t shottarget[13][6]{};  // lode index
  uint8_t shottype[13][6]{};
  Tlod** shottargetslot[13][6]{};  // copy of target at launch
  uint8_t mountangle[13]{};
  uint8_t tubes[13]{};  // at most 5
  uint8_t inflight[13][6]{};
  uint8_t ready[13][6]{};
  uint8_t hadammo[13][6]{};
  uint8_t firedinwarp[13][6]{};
  int32_t reloadtimer[13][6]{};
  int32_t age[13][6]{};
  double reloadtime[3][13][6]{};  // [warhead type][j][r]
  double shotx[13][6]{};
  double shoty[13][6]{};
  double shotheading[13][6]{};  // byte-angle units kept as a real
  double mountradius[13]{};
};

struct pulsebank {
  int32_t repair[13]{};
  uint8_t damage[13]{};
  uint8_t present = 0;
  uint8_t image = 0;  // particle picture of the shots
  uint8_t shotdamage = 0;
  uint8_t emitters = 0;  // at most 12
  double shotspeed = 0;
  uint8_t shotheading[13][6]{};
  uint8_t mountangle[13]{};
  uint8_t cells[13]{};  // at most 5
  uint8_t inflight[13][6]{};
  uint8_t ready[13][6]{};
  double reload[13][6]{};
  double reloadtime[13][6]{};
  double shotx[13][6]{};
  double shoty[13][6]{};
  double mountradius[13]{};
};
