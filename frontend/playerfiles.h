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
  // The logged-in player as the files are named, whatever the letter case the
  // name was typed in: every per-player file is found by it. Empty: nobody.
  std::string playername;
  int32_t prestige = 0;  // spendable
  int32_t prestigecheck = 0;
  int32_t enemyrating = 0;
  int32_t enemyratingcheck = 0;
  int32_t rankprestige = 0;
  uint8_t soundslevel = 0;   // 0..4
  uint8_t effectslevel = 0;  // 0..3
  uint8_t soundon = 0;
  int32_t soundattenuation = 0;
  // stats.dat: per-battle percentages summed with their battle counts
  // (1 evasion, 2 torpedoes, 3 pulse weapons, 4 shields), then the totals.
  int32_t statsum[5] = {}, statcount[5] = {};
  int32_t statwon = 0, statlost = 0, statretreats = 0, statdestroyed = 0, statlostships = 0;
};

// The career shares as the statistics pages show them: the title of share k
// (1..4), and its average in per cent, empty before any battle counted it.
extern const char* const careersharetitles[5];
std::string careershare(const PlayerState& player, int k);

// Guards prestige values and battle ratings against editing by hand: one
// function for every file that stores one, so the files stay readable.
int32_t checkvalue(int32_t value);
// A stored prestige that fails its check value, or is negative, counts as 0.
inline int32_t checkedprestige(int32_t value, int32_t check) {
  return check == checkvalue(value) && value >= 0 ? value : 0;
}

// Relative path of a per-player file; the user name must be a plain file name
// (it comes from the user-name box) and not empty, else FileError.
std::string playerfile(const std::string& user, const char* file);

// Writes prestige.dat or prestigetemp.dat: the value and its check value, then
// two more lines (0 and 0, or the enemy rating and its check value).
void writeprestigefile(const std::string& path, int32_t value, int32_t line3, int32_t line4);
