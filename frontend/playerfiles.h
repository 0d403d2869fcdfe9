#pragma once
// The per-player files in data\settings\: settings, prestige, the prestige of
// the battle in progress and the statistics; and data\profiles\last.dt, the
// last user.
#include <cstdint>
#include <string>

// The settings a new profile starts with.
constexpr uint8_t newplayersoundslevel = 1;
constexpr uint8_t newplayereffectslevel = 2;

struct PlayerState {
  int32_t prestige = 0;  // spendable
  int32_t prestigecheck = 0;
  int32_t enemyrating = 0;
  int32_t enemyratingcheck = 0;
  int32_t rankprestige = 0;
  uint8_t soundslevel = 0;   // 0..4
  uint8_t effectslevel = 0;  // 0..3
  uint8_t soundon = 0;
  int32_t soundattenuation = 0;
};

// Guards prestige values and battle ratings against editing by hand.
int32_t checkvalue(int32_t value);

// Relative path of a per-player file; the user name must be a plain file name
// (it comes from the user-name box) and not empty, else FileError.
std::string playerfile(const std::string& user, const char* file);
