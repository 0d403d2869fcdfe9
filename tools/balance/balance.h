#pragma once
// Faction balance: equal-cost fleets of each faction's fighting classes
// played against each other by the ship AI, and duels of a flagship nobody
// flies against the enemy class of its price.
#include <cstdint>
#include <string>
#include <vector>

namespace balance {

// The factions a player buys from: the menu's first six.
constexpr int factioncount = 6;
constexpr int idletransport = 21;  // leads side 1, so every fighting ship is the AI's
constexpr double secondspertick = 0.033;

struct ShipClass {
  int type;
  std::string name;  // UTF-8
  int32_t price;
};

struct Faction {
  std::string name;
  std::vector<ShipClass> classes;
};

// Each faction's fighting classes (no stations, transports or turrets) with
// the editor's prices, from the data folder. Throws what reading throws.
std::vector<Faction> readfactions();

// A seeded random pick of a faction's classes costing low..high together,
// at most `most` ships; empty when no pick was found.
std::vector<int> pickfleet(const Faction& f, uint64_t seed, int32_t low, int32_t high, int most);

// The class of a faction whose price is nearest; nullptr when none lies
// within the share of the price given.
const ShipClass* nearestinprice(const Faction& f, int32_t price, double share);

struct BattleResult {
  int32_t alive1 = 0, alive2 = 0;  // prestige of fighting ships still alive
  int ticks = 0;                   // until a side had none left, or the limit
};

// One battle, side 1 led by the idle transport, both fleets flown by the AI.
BattleResult playbattle(const std::vector<int>& side1, const std::vector<int>& side2, uint32_t seed, int ticks);

struct DuelResult {
  int firsthit = -1, destroyed = -1;  // ticks; -1 never
};

// The player's ship of the flagship's class, flown by nobody, against one
// enemy; played until the flagship is lost, `afterhit` ticks past its first
// hit, or `ticks` without a hit.
DuelResult playduel(int flagship, int enemy, uint32_t seed, int ticks, int afterhit);

}  // namespace balance
