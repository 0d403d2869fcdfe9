// The power split of the player's ship: the units given to weapons, shields
// and engines, and the ones left free, become the recharge and regeneration
// periods and the top speed that the combat routines of the next tick use.
// Every other ship keeps what set-up gave it.
#include <algorithm>

#include "app/form.h"

namespace {

struct PowerRow {
  int32_t rechargeperiod;  // weapons, ticks
  int32_t shieldregen;     // shields, ticks
  int32_t speedoffset;     // engines, pixels per tick at zoom 1
  int32_t energyregen;     // free units, ticks
};

// By units 0..10. Ten minutes of recharge with no power to weapons stops them.
constexpr PowerRow powertable[11] = {
    {18000, 180, -8, 180}, {1900, 64, -6, 80}, {1300, 48, -2, 64}, {900, 40, 0, 40},
    {800, 36, 1, 36},      {700, 32, 2, 32},   {700, 32, 2, 32},   {600, 28, 3, 28},
    {600, 28, 3, 28},      {600, 28, 3, 28},   {500, 24, 4, 24}};

}  // namespace

void TForm1::powersplit(Tlod& ship) {
  if (&ship != lode[1]) return;
  if (ship.weaponpower <= 10) ship.rechargeperiod = powertable[ship.weaponpower].rechargeperiod;
  if (ship.shieldpower <= 10) ship.shieldregen = powertable[ship.shieldpower].shieldregen;
  if (ship.enginedamage != 4 && ship.enginepower <= 10)
    ship.maxspeed = ship.basemaxspeed + static_cast<double>(powertable[ship.enginepower].speedoffset) /
                                            std::max<int>(1, meritko);
  // Signed: a core hit that outran the allocation must not wrap to 255.
  const int free = int(ship.corepower) - ship.weaponpower - ship.shieldpower - ship.enginepower;
  ship.freepower = static_cast<uint8_t>(std::clamp(free, 0, 10));
  ship.energyregen = powertable[ship.freepower].energyregen;
}
