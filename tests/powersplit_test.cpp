/*
 * Checks how form.powersplit turns the units on weapons, shields and engines, and those the core
 * has left over, into recharge and regeneration periods and a top speed. The table tests set the
 * player's fields by hand, call the split and read the fields back; the panel tests reach it
 * through draw(), and the last one through scripted keys in a running battle. Periods are preset
 * to values found in no row of the expected tables, so a field the split left alone can be told
 * from one it wrote.
 */
#include <functional>

#include "battlefixture.h"
#include "panelfixture.h"
#include "platform/input.h"

namespace {

struct SplitCase {
  const char* name;
  uint8_t core, weapons, shields, engines;
  // Runs after the common values are set and just before the split, so a row can change the zoom
  // or the engine damage.
  std::function<void(Tlod&)> setup;
  // An expected -1 means the split did not write the field, since the test presets it to -1.
  int32_t recharge, shieldregen;
  double speedoffset;  // maxspeed - basemaxspeed
  // Core minus the three allocations, held to 0..10: 15 - 3 = 12 gives 10, and 5 - 10 gives 0.
  uint8_t free;
  // Follows the free units, not the core: 2 free give 64, none give 180.
  int32_t energyregen;
};

class PowerSplit : public PanelFixture, public ::testing::WithParamInterface<SplitCase> {};

const auto nothing = [](Tlod&) {};

}  // namespace

TEST_P(PowerSplit, TurnsTheUnitsIntoPeriodsAndSpeed) {
  const SplitCase& k = GetParam();
  Tlod& p = *player;
  p.corepower = k.core, p.weaponpower = k.weapons, p.shieldpower = k.shields, p.enginepower = k.engines;
  p.basemaxspeed = 6;
  // Differs from basemaxspeed, so an untouched maxspeed shows as 2 - 6 = -4.
  p.maxspeed = 2;
  p.rechargeperiod = p.shieldregen = p.energyregen = -1;
  k.setup(p);
  form.powersplit(p);
  EXPECT_EQ(p.rechargeperiod, k.recharge);
  EXPECT_EQ(p.shieldregen, k.shieldregen);
  EXPECT_DOUBLE_EQ(p.maxspeed - p.basemaxspeed, k.speedoffset);
  EXPECT_EQ(p.freepower, k.free);
  EXPECT_EQ(p.energyregen, k.energyregen);
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, PowerSplit,
    ::testing::Values(
        SplitCase{"DefaultSplit", 10, 4, 3, 3, nothing, 800, 40, 0, 0, 180},
        SplitCase{"ThreeCoreHits", 7, 1, 3, 3, nothing, 1900, 40, 0, 0, 180},
        SplitCase{"TwoUnitsFreed", 10, 2, 3, 3, nothing, 1300, 40, 0, 2, 64},
        SplitCase{"UnpoweredEverything", 10, 0, 0, 0, nothing, 18000, 180, -8, 10, 24},
        SplitCase{"ShieldsAndFreeDifferInRowOne", 10, 4, 1, 4, nothing, 800, 64, 1, 1, 80},
        SplitCase{"MiddleRows", 18, 5, 6, 7, nothing, 700, 32, 3, 0, 180},
        SplitCase{"TenOnEnginesAtZoomOne", 10, 0, 0, 10, nothing, 18000, 180, 4, 0, 180},
        SplitCase{"TenOnEnginesAtZoomFour", 10, 0, 0, 10, [](Tlod&) { meritko = 4; }, 18000, 180, 1, 0, 180},
        SplitCase{"EngineOffsetShrinksWithZoom", 10, 0, 0, 0, [](Tlod&) { meritko = 2; }, 18000, 180, -4, 10, 24},
        // maxspeed 2 stays, read here as 2 - 6.
        SplitCase{"DestroyedEnginesKeepMaxspeed", 15, 2, 3, 10, [](Tlod& s) { s.enginedamage = 4; }, 1300, 40, -4,
                  0, 180},
        SplitCase{"DamagedEnginesStillFollowTheSplit", 10, 4, 3, 3, [](Tlod& s) { s.enginedamage = 3; }, 800, 40,
                  0, 0, 180},
        SplitCase{"FreeAboveTenUsesRowTen", 15, 1, 1, 1, nothing, 1900, 64, -6, 10, 24},
        // An allocation above the core must not wrap round to a full reserve.
        SplitCase{"AllocationAboveTheCoreFreesNothing", 5, 4, 3, 3, nothing, 800, 40, 0, 0, 180},
        SplitCase{"UnitsAboveTenLeaveTheirValue", 30, 11, 12, 13, nothing, -1, -1, -4, 0, 180}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row of every column: u units to each of weapons, shields and engines
// on a core of 4u leaves u free, so one split reads row u of all four.
TEST_F(PanelFixture, EveryRowOfEveryColumn) {
  // Indexed by units, with speed offsets for zoom 1. Row 4, for example, has a core of 16 with 4
  // units in each place: 800, 36, +1 and 36.
  const struct {
    int32_t recharge, shieldregen;
    double speedoffset;
    int32_t energyregen;
  } rows[11] = {{18000, 180, -8, 180}, {1900, 64, -6, 80}, {1300, 48, -2, 64}, {900, 40, 0, 40},
                {800, 36, 1, 36},      {700, 32, 2, 32},   {700, 32, 2, 32},   {600, 28, 3, 28},
                {600, 28, 3, 28},      {600, 28, 3, 28},   {500, 24, 4, 24}};
  Tlod& p = *player;
  p.basemaxspeed = 6;
  for (uint8_t u = 0; u <= 10; ++u) {
    p.corepower = uint8_t(4 * u), p.weaponpower = p.shieldpower = p.enginepower = u;
    p.rechargeperiod = p.shieldregen = p.energyregen = -1;
    // Would read as an offset of -106, which no row expects, if the split skipped the speed.
    p.maxspeed = -100;
    form.powersplit(p);
    EXPECT_EQ(p.freepower, u) << "row " << int(u);
    EXPECT_EQ(p.rechargeperiod, rows[u].recharge) << "row " << int(u);
    EXPECT_EQ(p.shieldregen, rows[u].shieldregen) << "row " << int(u);
    EXPECT_DOUBLE_EQ(p.maxspeed - p.basemaxspeed, rows[u].speedoffset) << "row " << int(u);
    EXPECT_EQ(p.energyregen, rows[u].energyregen) << "row " << int(u);
  }
}

TEST_F(PanelFixture, ThePanelSplitsInEveryHudModeOnlyWhileThePlayerLives) {
  for (uint8_t mode : {1, 2, 3}) {
    form.hudmode = mode;
    // The previous mode's pass left the hull at 0, so it has to be restored before the living
    // case.
    player->hull = 1000;
    player->rechargeperiod = 0;
    draw();
    EXPECT_EQ(player->rechargeperiod, 800) << "mode " << int(mode);
    player->hull = 0;
    // Cleared again, or the 800 from the draw above would hide whether this one split.
    player->rechargeperiod = 0;
    draw();
    EXPECT_EQ(player->rechargeperiod, 0) << "mode " << int(mode);
  }
}

TEST_F(PanelFixture, OtherShipsKeepTheirPeriods) {
  Tlod& friendly = add(1, 100, 0);
  Tlod& enemy = add(2, 200, 0);
  for (Tlod* s : {&friendly, &enemy}) {
    // A split would show in these ships: 10 weapon units mean a period of 500, and 0 engine units
    // lower the speed.
    s->weaponpower = 10, s->shieldpower = 0, s->enginepower = 0;
    s->rechargeperiod = 950, s->shieldregen = 38, s->energyregen = 1000, s->freepower = 0;
    s->maxspeed = s->basemaxspeed = 5;
  }
  draw();
  form.powersplit(enemy);  // not the player's ship, whoever asks
  for (Tlod* s : {&friendly, &enemy}) {
    EXPECT_EQ(s->rechargeperiod, 950);
    EXPECT_EQ(s->shieldregen, 38);
    EXPECT_EQ(s->energyregen, 1000);
    EXPECT_EQ(s->freepower, 0);
    EXPECT_EQ(s->maxspeed, 5);
  }
}

namespace {
// GoogleTest wants one fixture class per suite name, so the battle test gets its own name here.
class PowerSplitBattle : public BattleFixture {};
}  // namespace

// With the panel switched off, a power key still changes the player's
// recharge period on the same tick; the other ship keeps its set-up value.
TEST_F(PowerSplitBattle, AppliesWithThePanelSwitchedOff) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  KeyScript keys = KeyScript::parse("1 RETURN\n3 CTRL\n20 CTRL\n40 DELETE");
  // Stops one tick before DELETE; by then the two CTRL presses have brought hudmode to 3.
  for (int t = 0; t < 39; ++t) r.step(keys);
  ASSERT_EQ(r.form().hudmode, 3);
  EXPECT_EQ(lode[1]->rechargeperiod, 800);
  // Read just before the key's tick, so the comparison below covers that tick alone.
  const int32_t other = lode[2]->rechargeperiod;
  r.step(keys);
  EXPECT_EQ(lode[1]->weaponpower, 3);
  // One weapon unit fewer moves the period from row 4 to row 3, 800 to 900.
  EXPECT_EQ(lode[1]->rechargeperiod, 900);
  EXPECT_EQ(lode[2]->rechargeperiod, other);
}
