// The decisions of the ship AI on hand-made ships: the enemy (slot 2) aims at
// the player's ship 200 pixels to its left and is asked to decide once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/frametrace.h"
#include "battlefixture.h"
#include "combat/messagelog.h"
#include "commandfixture.h"
#include "platform/gamemath.h"

namespace {

// Fixture that asks the ship AI for one decision at a time. prepare() gives the enemy a quiet
// starting state, a test or table row changes the one thing it is about, decide() makes a single
// aidecisions call, and the expectations read what that call left in the ship, the form and the
// message text. Rows of a table share the same ships and form, so each table loop ends with
// again(); a row added without it would inherit the damage, timers and random draws of the row
// before.
class AiDecisions : public Commands {
 protected:
  // The base SetUp has to run first, because prepare() writes through enemy and takes the address
  // of a ship slot.
  void SetUp() override {
    Commands::SetUp();
    prepare();
  }
  // Puts a table back to the starting state between rows. The order matters: prepare() must come
  // after restart(), so that its values are the ones the next row starts from.
  void again() {
    restart();
    prepare();
  }
  void prepare() {
    // A fixed seed makes each test repeatable. The detection table depends on this line being
    // reached through again(): its expected cloak time is the first draw from seed 1, and it
    // reseeds by hand before its first row alone.
    RandSeed(1);
    // The target is the address of a slot, not of a ship, so whatever ship stands in slot 1 at the
    // time of the call is the one aimed at.
    enemy->target = &lode[1];
    // Old enough to count as no leak. The cloak tests show the other side of the mark: an age of
    // 199 keeps a cloak from rising and 100 drops one that is up.
    for (int r = 1; r <= 3; ++r) enemy->trailage[r] = 250;
    enemy->aistate = 3;
    enemy->aitimer = 200;  // no timeout draws
    // The untouched evasion score. The weak facing table subtracts from this 20, and it is also
    // the bound of the cloak roll when all facings are full.
    enemy->evasion = 20;
  }
  // The index must be the slot the ship stands in: 2 for the enemy, 3 for the first ship a test
  // adds with addship. The AiCall comes back by value, so a test can check what the decision
  // passes on to the manoeuvre as well as what it changed in the ship.
  AiCall decide(Tlod& ship, int index = 2) {
    AiCall call;
    call.index = index;
    form.aidecisions(ship, call);
    return call;
  }
  // Moves the ship to the right of the player on the same row, so the distance is exact and the
  // player bears 128 of 256 units whatever the distance. A heading of 128 therefore points at the
  // player and 0 points away. The player's position is read here, so set it before calling.
  void at(Tlod& ship, double distance) {
    ship.x = player->x + distance;
    ship.y = player->y;
  }
  // The first seed from which the draws before a call give what is asked.
  uint32_t seedwhere(const std::function<bool()>& draws) {
    // The lambda has to make the same Random calls, with the same bounds and in the same order, as
    // the code under test makes before the draw of interest. The search leaves the generator
    // advanced past those draws, so the caller must seed again with the result just before
    // decide().
    for (uint32_t seed = 1; seed < 200000; ++seed) {
      RandSeed(seed);
      if (draws()) return seed;
    }
    // A fatal assertion can't be used in a function that returns a value, so the failure is
    // recorded and some seed is still returned; the test goes on but is already marked as failed.
    ADD_FAILURE() << "no seed found";
    return 1;
  }
};

// Turns one flag per call into the numbers of the calls that had it set, counted from 1: a flag at
// index 14 gives 15. A flag that stayed up would give a run of numbers, so comparing with a short
// list also checks that the order is withdrawn again.
std::vector<int> orderticks(const std::vector<uint8_t>& orders) {
  std::vector<int> ticks;
  for (size_t i = 0; i < orders.size(); ++i)
    if (orders[i]) ticks.push_back(static_cast<int>(i) + 1);
  return ticks;
}

}  // namespace

// An order comes every 30 calls, the first after 15. Nothing in the loop clears the flags, so the
// call itself must drop them on 16, 46 and 76 for the lists to match. Ninety calls take the state
// timer from 200 to 110, so no timeout falls inside the run.
TEST_F(AiDecisions, TheFireOrdersComeOnCallsFifteenFortyFiveAndSeventyFive) {
  std::vector<uint8_t> salvo, pulse, beams;
  for (int call = 1; call <= 90; ++call) {
    decide(*enemy);
    salvo.push_back(enemy->firesalvo);
    pulse.push_back(enemy->firepulse);
    beams.push_back(enemy->firebeams);
  }
  const std::vector<int> expected{15, 45, 75};
  EXPECT_EQ(orderticks(salvo), expected);
  EXPECT_EQ(orderticks(pulse), expected);
  EXPECT_EQ(orderticks(beams), expected);
}

TEST_F(AiDecisions, TheFireRhythm) {
  struct Case {
    const char* name;
    std::function<void(Tlod&, TForm1&)> set;
    uint8_t cycle, orders;  // after one call from cycle 14 with the orders set
  } cases[] = {
      {"whole: the salvo", [](Tlod&, TForm1&) {}, 15, 1},
      {"exactly ten per cent clears", [](Tlod& s, TForm1&) { s.hull = 10 * s.hullpct; }, 14, 0},
      {"10.5 rounds to ten and clears", [](Tlod& s, TForm1&) { s.hull = 10.5 * s.hullpct; }, 14, 0},
      {"10.6 still fires", [](Tlod& s, TForm1&) { s.hull = 10.6 * s.hullpct; }, 15, 1},
      {"crippled clears", [](Tlod& s, TForm1&) { s.hull = 5 * s.hullpct; }, 14, 0},
      {"held by the stasis field: nothing changes", [](Tlod&, TForm1& f) { f.stasis2 = 1; }, 14, 1},
      {"the other side's field does not hold", [](Tlod&, TForm1& f) { f.stasis1 = 1; }, 15, 1},
      {"a third side is never held", [](Tlod& s, TForm1& f) { s.side = 3, f.stasis1 = f.stasis2 = 1; }, 15, 1},
      {"behind a planet: nothing changes", [](Tlod& s, TForm1&) { s.blocked = 1; }, 14, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*enemy, form);
    enemy->firecycle = 14;
    // Set by hand so that a row expecting 0 proves the call cleared the orders, and a row
    // expecting 1 at cycle 14 proves it did not touch them.
    enemy->firesalvo = enemy->firepulse = enemy->firebeams = 1;
    decide(*enemy);
    EXPECT_EQ(enemy->firecycle, c.cycle);
    EXPECT_EQ(enemy->firesalvo, c.orders);
    EXPECT_EQ(enemy->firepulse, c.orders);
    EXPECT_EQ(enemy->firebeams, c.orders);
    again();
  }
}

// Starting from 20, a facing at 60 per cent costs 1, at 15 costs 3 and at 5 costs 4: four at 15
// give 20 - 12 = 8. A facing under 4 per cent that is turned to the target overrides the sum with
// 2, whereas the same weakness on another side costs just its 4 and gives 16. With a zero base on
// facing 4, three facings at 60 give 17, and the 3 per cent there does not force the 2.
TEST_F(AiDecisions, TheEvasionScoreCountsWeakFacings) {
  struct Case {
    const char* name;
    double shields[5];  // per cent, facings 1..4
    bool nobase4;       // facing 4 has a zero base
    uint8_t heading;    // 0: the target is astern (facing 4), 128: ahead (facing 1)
    uint8_t evasion;
  } cases[] = {
      {"all full", {0, 100, 100, 100, 100}, false, 0, 20},
      {"four facings at 60", {0, 60, 60, 60, 60}, false, 0, 16},
      {"four facings at 15", {0, 15, 15, 15, 15}, false, 0, 8},
      {"four facings at 5", {0, 5, 5, 5, 5}, false, 0, 4},
      {"the facing towards the target under 4", {0, 100, 100, 100, 3}, false, 0, 2},
      {"the facing towards the target at 4", {0, 100, 100, 100, 4}, false, 0, 16},
      {"a weak facing away from the target", {0, 3, 100, 100, 100}, false, 0, 16},
      {"ahead, facing 1 under 4", {0, 3, 100, 100, 100}, false, 128, 2},
      {"a zero base is skipped, and so is the facing test", {0, 60, 60, 60, 3}, true, 0, 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 1; s <= 4; ++s) {
      // The base is the strength of one per cent, so with a base of 10 a facing at 60 per cent
      // holds 600. The zero base of the last row is set after this loop, or the loop would
      // overwrite it.
      enemy->shieldpct[s] = 10;
      enemy->shields[s] = c.shields[s] * 10;
    }
    if (c.nobase4) enemy->shieldpct[4] = 0;
    enemy->heading = c.heading;
    decide(*enemy);
    EXPECT_EQ(enemy->evasion, c.evasion);
    again();
  }
}

// The limits apply to the distance times the zoom, and both are exclusive: 3500 at zoom 2 counts
// as 7000 and starts, 20000 at zoom 2 counts as 40000 and does not. Each later row stays at a
// distance that would start and spoils one other condition, so a failure points at that condition.
TEST_F(AiDecisions, APursuitWarpStartsBetweenSixAndFortyThousandPixelsDividedByTheZoom) {
  struct Case {
    const char* name;
    double distance;
    uint8_t zoom;
    std::function<void(Tlod&, TForm1&)> set;
    bool starts;
  } cases[] = {
      {"10000 away", 10000, 1, [](Tlod&, TForm1&) {}, true},
      {"exactly 6000", 6000, 1, [](Tlod&, TForm1&) {}, false},
      {"just over 6000", 6001, 1, [](Tlod&, TForm1&) {}, true},
      {"just under 40000", 39999, 1, [](Tlod&, TForm1&) {}, true},
      {"exactly 40000", 40000, 1, [](Tlod&, TForm1&) {}, false},
      {"3500 at zoom 2", 3500, 2, [](Tlod&, TForm1&) {}, true},
      {"19999 at zoom 2", 19999, 2, [](Tlod&, TForm1&) {}, true},
      {"20000 at zoom 2", 20000, 2, [](Tlod&, TForm1&) {}, false},
      {"target at warp", 10000, 1, [](Tlod&, TForm1&) { lode[1]->atwarp = 1; }, false},
      {"already pursuing", 10000, 1, [](Tlod& s, TForm1&) { s.pursuit = 1; }, false},
      {"a starbase", 10000, 1, [](Tlod& s, TForm1&) { s.classname = "SB"; }, false},
      {"engines gone", 10000, 1, [](Tlod& s, TForm1&) { s.enginedamage = 4; }, false},
      {"hull at ten per cent", 10000, 1, [](Tlod& s, TForm1&) { s.hull = 10 * s.hullpct; }, false},
      {"warping out", 10000, 1, [](Tlod& s, TForm1&) { s.aistate = 6; }, false},
      {"not in open space", 10000, 1, [](Tlod&, TForm1& f) { f.background = "nebula"; }, false},
      {"fixed by the script", 10000, 1, [](Tlod& s, TForm1&) { s.aifixed = 1; }, false},
      {"no target", 10000, 1, [](Tlod& s, TForm1&) { s.target = nullptr; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meritko = c.zoom;
    // Fractions on both sides of a half show that the stored destination is rounded, not cut:
    // 1000.4 gives 1000 and 2000.6 gives 2001. This must come before at(), which places the enemy
    // relative to the player.
    player->x = 1000.4;
    player->y = 2000.6;
    at(*enemy, c.distance);
    enemy->heading = 10;  // the target is 118 units to port of the bow
    // Applied after the common values so that a row can override them, for instance by taking the
    // target away.
    c.set(*enemy, form);
    decide(*enemy);
    // The countdown is the sign of a new pursuit. The pursuit flag would not do, because the row
    // that is already pursuing sets it beforehand.
    EXPECT_EQ(enemy->pursuitcountdown == 110, c.starts);
    if (c.starts) {
      EXPECT_EQ(enemy->pursuit, 1);
      // The warp course is the bearing to the target, 128, and not the ship's present heading of
      // 10.
      EXPECT_EQ(enemy->warpcourse, 128);
      EXPECT_EQ(enemy->warpx, 1000);
      EXPECT_EQ(enemy->warpy, 2001);
      EXPECT_EQ(enemy->aistate, 8);
      EXPECT_EQ(enemy->aitimer, 9999);  // counted down once in the same call
    } else {
      EXPECT_NE(enemy->aistate, 8);
    }
    again();
  }
}

// At 15 per cent the hull is below both marks, so both calls go out in one decision. Each adds 200
// to the timer, which makes 400, and the second text replaces the first in newmessage.
TEST_F(AiDecisions, BothDistressCallsInOneCallSetBothLatchesAndShowTheSecond) {
  Tlod& ally = addship(1, 0, 0);
  ally.name = "Aurora";
  ally.target = &lode[2];
  ally.aitimer = 200;
  sethull(ally, 15);
  decide(ally, 3);
  EXPECT_EQ(ally.distresssent1, 1);
  EXPECT_EQ(ally.distresssent2, 1);
  EXPECT_EQ(ally.distresstimer, 400);
  EXPECT_EQ(newmessage, "THIS IS Aurora. WE HAVE SUSTAINED SERIOUS DAMAGE AND REQUESTING IMMEDIATE ASSISTANCE!");
  // Emptied so that the second decision can be seen to stay silent; otherwise the text of the
  // first would still be there.
  newmessage.clear();
  decide(ally, 3);
  EXPECT_EQ(newmessage, "");  // once a battle
}

// The latch and the timer depend on the text really going out. While the same text already stands
// in message2 the call is not shown, so neither is set, and the ship gets another chance: once the
// line is empty, the next decision sends it. At 50 per cent only the first call applies, hence a
// timer of 200.
TEST_F(AiDecisions, ADistressCallIsLatchedOnlyWhenItsTextIsShown) {
  Tlod& ally = addship(1, 0, 0);
  ally.name = "Aurora";
  ally.aitimer = 200;
  sethull(ally, 50);
  message2 = "This is Aurora. We could use some assistance.";
  decide(ally, 3);
  EXPECT_EQ(ally.distresssent1, 0);
  EXPECT_EQ(ally.distresstimer, 0);
  message2.clear();
  decide(ally, 3);
  EXPECT_EQ(ally.distresssent1, 1);
  EXPECT_EQ(ally.distresssent2, 0);
  EXPECT_EQ(ally.distresstimer, 200);
  // The enemy side never calls for help, nor does a third side.
  for (uint8_t side : {2, 3}) {
    enemy->side = side;
    // The same 15 per cent that makes a ship of side 1 send both calls, so the silence here comes
    // from the side and not from the hull.
    sethull(*enemy, 15);
    newmessage.clear();
    decide(*enemy);
    EXPECT_EQ(enemy->distresssent1, 0);
    EXPECT_EQ(newmessage, "");
  }
}

// Both marks are strict: 80 and 20 exactly do not trigger, 79.9 and 19.9 do. The second latch
// comes on top of the first, not in its place.
TEST_F(AiDecisions, EachDistressCallNeedsTheHullBelowItsMark) {
  struct Case {
    double hull;
    uint8_t first, second;
  } cases[] = {{80, 0, 0}, {79.9, 1, 0}, {20, 1, 0}, {19.9, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hull);
    Tlod& ally = addship(1, 0, 0);
    ally.aitimer = 200;
    sethull(ally, c.hull);
    decide(ally, 3);
    EXPECT_EQ(ally.distresssent1, c.first);
    EXPECT_EQ(ally.distresssent2, c.second);
    again();
  }
}

// The field costs 270 for the first class (500 to 230) and 170 for the Tesmarin class (500 to
// 330). Having exactly 270 is not enough for the first class. No energy is taken when the field is
// refused, whether for lack of energy, because the other side is already held, or because the
// ship's side has no opponent.
TEST_F(AiDecisions, TheStasisFieldOnTheDrawOfFifty) {
  struct Case {
    const char* classname;
    int32_t energy, left;
    uint8_t enemyheld, side;
    bool created;
  } cases[] = {
      {"Ysvandel class BB-TS", 500, 230, 0, 2, true},
      {"Tesmarin class BB-TS", 500, 330, 0, 2, true},
      {"Ysvandel class BB-TS", 270, 270, 0, 2, false},
      {"Ysvandel class BB-TS", 500, 500, 1, 2, false},
      {"Ysvandel class BB-TS", 500, 500, 0, 3, false},  // a third side has no enemy side
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.classname << " " << c.energy << " side " << int(c.side));
    const bool tesmarin = std::string(c.classname) == "Tesmarin class BB-TS";
    // The two classes draw differently: one Random(100) for the first, while the Tesmarin class
    // makes that draw and then a Random(500), whose value decides. The lambda repeats this, or the
    // seed found would not give 50 at the deciding draw.
    const uint32_t seed = seedwhere([&] {
      int v = Random(100);
      if (tesmarin) v = Random(500);
      return v == 50;
    });
    enemy->classname = c.classname;
    enemy->energy = c.energy;
    enemy->side = c.side;
    // The number of a field names the side it holds. Setting stasis1 means the player's side is
    // already held, so an enemy of side 2 has nothing to gain from another field.
    form.stasis1 = c.enemyheld;
    Tlod& timeally = addship(1, 0, 0);
    timeally.classname = "Tesmarin class BB-TS";
    Tlod& friendly = addship(c.side, 0, 0);
    // All three get the same speed and tractor, so the difference after the call is due to the
    // ship: the player is stopped and its tractor let go, the Tesmarin ship on the same held side
    // keeps both, and the creator's companion goes on moving.
    for (Tlod* s : {player, &timeally, &friendly}) {
      s->speed = 3;
      s->tractoron = 1;
    }
    // The search has used up draws, and the set-up of the ships stands in between, so the
    // generator is put back immediately before the decision.
    RandSeed(seed);
    decide(*enemy);
    EXPECT_EQ(enemy->energy, c.left);
    if (c.created) {
      EXPECT_EQ(form.stasis1, 1);
      EXPECT_EQ(form.stasis2, 0);
      EXPECT_EQ(form.stasistimer, 600);
      EXPECT_EQ(newmessage, "TEMPORAL STASIS FIELD DETECTED!!");
      EXPECT_EQ(player->speed, 0);
      EXPECT_EQ(player->tractoron, 0);
      EXPECT_EQ(timeally.speed, 3) << "the time ship is not stopped";
      EXPECT_EQ(timeally.tractoron, 1);
      EXPECT_EQ(friendly.speed, 3);
    } else {
      EXPECT_EQ(form.stasistimer, 0);
      EXPECT_EQ(player->speed, 3);
    }
    again();
  }
}

TEST_F(AiDecisions, OtherClassesNeverDrawForTheStasisField) {
  // A timeout draws the subsystem, the state and the timer first.
  RandSeed(7);
  Random(10);
  // The two variables are initialised from left to right, which makes the state draw come before
  // the timer draw. Had the decision made a stasis roll first, its state and timer would come from
  // later draws and differ from these. The timer is expected one lower because it is counted down
  // in the call that sets it.
  const int state = 3 + Random(2), timer = Random(300) + 150;
  RandSeed(7);
  enemy->aitimer = 0;
  decide(*enemy);
  EXPECT_EQ(enemy->aistate, state);
  EXPECT_EQ(enemy->aitimer, timer - 1);
}

// Two things are tested at once: who is allowed to roll for a retreat, and what a roll of 50 in 1
// to 1000 does. The common state passes all conditions: hull at 30 per cent, between the excluded
// 11 and 40, and a strength of 300 against 5000. Each row changes one thing. Equal strength does
// not retreat, and a target of side 3 counts as strength 0, which no side can be weaker than.
TEST_F(AiDecisions, TheLastShipOfAWeakerSideRetreats) {
  struct Case {
    const char* name;
    std::function<void(Tlod&, TForm1&)> set;
    bool draws;
  } cases[] = {
      {"alone and weaker", [](Tlod&, TForm1&) {}, true},
      {"another living ship of side 2", [this](Tlod&, TForm1&) { addship(2, 0, 0); }, false},
      {"a dead ship of side 2 does not count", [this](Tlod&, TForm1&) { addship(2, 0, 0).hull = 0; }, true},
      {"a living ship of side 1 does not count", [this](Tlod&, TForm1&) { addship(1, 0, 0); }, true},
      {"as strong as the target's side", [](Tlod&, TForm1& f) { f.sidestrength[2] = 5000; }, false},
      {"hull at 40 per cent", [](Tlod& s, TForm1&) { s.hull = 40 * s.hullpct; }, false},
      {"hull at 11 per cent", [](Tlod& s, TForm1&) { s.hull = 11 * s.hullpct; }, false},
      {"race 2", [](Tlod& s, TForm1&) { s.race = 2; }, false},
      {"race 5", [](Tlod& s, TForm1&) { s.race = 5; }, false},
      {"race 6", [](Tlod& s, TForm1&) { s.race = 6; }, false},
      {"a turret", [](Tlod& s, TForm1&) { s.classname = "TU"; }, false},
      {"already warming up", [](Tlod& s, TForm1&) { s.warpengaging = 1; }, false},
      {"not in open space", [](Tlod&, TForm1& f) { f.background = "nebula"; }, false},
      {"the enemy has escaped", [](Tlod&, TForm1& f) { f.enemyescaped = 1; }, false},
      {"target of a third side has no strength", [](Tlod&, TForm1&) { lode[1]->side = 3; }, false},
      {"while following into warp", [](Tlod& s, TForm1&) { s.aistate = 7; }, false},
      {"while ramming it may", [](Tlod& s, TForm1&) { s.aistate = 9; }, true},
      {"fixed by the script", [](Tlod& s, TForm1&) { s.aifixed = 1; }, false},
  };
  const uint32_t seed = seedwhere([] { return Random(1000) + 1 == 50; });
  // The retreat draws its roll first and its course second. Skipping the roll here yields the
  // course the decision must choose, from 1 to 255; a course of 0 can't come out.
  RandSeed(seed);
  Random(1000);
  const int course = Random(255) + 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sethull(*enemy, 30);
    form.sidestrength[1] = 5000;
    form.sidestrength[2] = 300;
    c.set(*enemy, form);
    // A roll is from 1 to 1000, so -1 can survive only if no roll was made. That separates a ship
    // not allowed to roll from one that rolled another number.
    enemy->warproll = -1;
    RandSeed(seed);
    decide(*enemy);
    EXPECT_EQ(enemy->warproll != -1, c.draws);
    if (c.draws) {
      EXPECT_EQ(enemy->warproll, 50);
      EXPECT_EQ(enemy->warpengaging, 1);
      EXPECT_EQ(enemy->warpcourse, course);
      EXPECT_EQ(enemy->warpcountdown, 160);
      EXPECT_EQ(enemy->aistate, 6);
      EXPECT_EQ(newmessage, "THEY ARE WARMING UP THEIR WARP ENGINES!!");
    }
    again();
  }
}

// Both sides get the same situation, with 5000 entered for side 2. The ship of side 2 takes the
// target's heading of 77 as its warp course and goes to state 7; the one of side 3 stays, because
// its strength reads as 0. The two checks at the end pin down that strength() answers 0 for
// numbers other than 1 and 2.
TEST_F(AiDecisions, AShipOfAThirdSideHasNoStrengthToFollowIntoWarp) {
  for (uint8_t side : {2, 3}) {
    SCOPED_TRACE(int(side));
    enemy->side = side;
    form.sidestrength[2] = 5000;
    player->atwarp = 1;
    player->warpfollow = 2;
    player->heading = 77;
    decide(*enemy);
    EXPECT_EQ(enemy->pursuit, side == 2 ? 1 : 0);
    if (side == 2) {
      EXPECT_EQ(enemy->warpcourse, 77);
      EXPECT_EQ(enemy->aistate, 7);
    }
    again();
  }
  EXPECT_EQ(form.strength(0), 0);
  EXPECT_EQ(form.strength(3), 0);
}

// When no tube holds a warhead, the ship changes to the other type if there is stock of it, and
// otherwise stays with its own. Slots are filled in order up to the stock found before the half
// loaded warhead went back: with 2 of type 1 and none of type 2, the stock becomes 3 but two slots
// are filled. Filling takes nothing from the stock in this call, as the second row shows: three
// slots filled and still 5.
TEST_F(AiDecisions, EmptyTubesChangeTheWarheadAndReloadEverySlot) {
  struct Case {
    const char* name;
    uint8_t type;
    int32_t ammo1, ammo2;
    bool loaded;  // a tube still holds a warhead
    uint8_t newtype;
    int32_t returned1;           // ammo[1] afterwards
    uint8_t had1, had2, had3;  // the slots afterwards
  } cases[] = {
      {"to the second type", 1, 5, 2, false, 2, 6, 1, 1, 0},
      {"back to the first", 2, 5, 1, false, 1, 5, 1, 1, 1},
      {"no second type left", 1, 2, 0, false, 1, 3, 1, 1, 0},
      {"both stocks empty clear every slot", 1, 0, 0, false, 1, 1, 0, 0, 0},
      {"a loaded tube keeps everything", 1, 5, 2, true, 1, 5, 0, 0, 1},
      {"to the second type with one left", 1, 5, 1, false, 2, 6, 1, 0, 0},
      {"back to the first with one left", 2, 1, 0, false, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->torpedotype = c.type;
    enemy->torpedoammo[1] = c.ammo1;
    enemy->torpedoammo[2] = c.ammo2;
    torpedobank& bank = enemy->torpedobanks[3];
    bank.present = 1;
    // Two launchers with two tubes and one make three slots, so stocks of 1, 2 and 5 can be told
    // apart by how many of them are filled.
    bank.launchers = 2;
    bank.tubes[1] = 2;
    bank.tubes[2] = 1;
    bank.reloadtimer[1][1] = 7;  // half loaded: goes back to the old stock
    // A ready flag on a tube without a warhead. It is cleared by the change but returns nothing;
    // the stock goes up by 1 in total, for the tube that was reloading.
    bank.ready[1][2] = 1;
    bank.hadammo[2][1] = c.loaded ? 1 : 0;
    decide(*enemy);
    EXPECT_EQ(enemy->torpedotype, c.newtype);
    EXPECT_EQ(enemy->torpedoammo[1], c.returned1);
    EXPECT_EQ(bank.hadammo[1][1], c.had1);
    EXPECT_EQ(bank.hadammo[1][2], c.had2);
    EXPECT_EQ(bank.hadammo[2][1], c.had3);
    if (!c.loaded) {
      EXPECT_EQ(bank.reloadtimer[1][1], 0);
      EXPECT_EQ(bank.ready[1][2], 0);
    }
    again();
  }
}

// The common state is a cloak with time left, not leaking and with a sound device, which stays up.
// Each of the first four rows gives one reason to drop it. The reasons count only once the ship
// has faded far enough: at 95 even a timer that runs out leaves the cloak up, while at 60 it
// falls.
TEST_F(AiDecisions, TheCloakDropsForAnyOneReason) {
  struct Case {
    const char* name;
    std::function<void(Tlod&)> set;
    bool drops;
  } cases[] = {
      {"the timer runs out", [](Tlod& s) { s.cloaktimer = 1; }, true},
      {"a leaking trail", [](Tlod& s) { s.trailage[2] = 100; }, true},
      {"a failing device", [](Tlod& s) { s.cloakdamage = 3; }, true},
      {"a lost device", [](Tlod& s) { s.cloakdamage = 4; }, true},
      {"none", [](Tlod&) {}, false},
      {"not faded out yet", [](Tlod& s) { s.alpha = 95, s.cloaktimer = 1; }, false},
      {"no cloaking device", [](Tlod& s) { s.hascloak = 0, s.cloaktimer = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->hascloak = 1;
    enemy->cloaked = 1;
    enemy->alpha = 60;
    enemy->cloaktimer = 50;
    enemy->detecttime = 100;
    enemy->evasion = 20;
    at(*enemy, 3000);
    c.set(*enemy);
    decide(*enemy);
    EXPECT_EQ(enemy->cloaked == 0, c.drops);
    if (c.drops) {
      EXPECT_EQ(enemy->revealed, 1);
    }
    again();
  }
}

// The detection time is 30 for each point the rating lacks to 100: 60 gives 1200 and 70 gives 900.
// The best rated ship of another side decides, but a rating of 100 would give no time and is
// passed over for the next best, here from 100 to 70. Ships of the cloaking side are left out, so
// their 90 and 80 don't shorten the 1200.
TEST_F(AiDecisions, TheCloakRisesOnARollOfOneAndTheDetectionCountsTheRanks) {
  struct Case {
    const char* name;
    std::vector<int> ratings;  // slots 1.. (slot 2 is the enemy itself)
    std::vector<int> sides;
    uint8_t noplayerships;
    int32_t detecttime;
  } cases[] = {
      {"the player's sensors count", {60, 40}, {1, 2}, 0, 1200},
      {"own side does not count", {60, 90, 80}, {1, 2, 2}, 0, 1200},
      {"100 passes to the next rank", {100, 40, 70}, {1, 2, 1}, 0, 900},
      {"no player ships stops the walk", {100, 40, 70}, {1, 2, 1}, 1, 0},
  };
  // The cloak's time is the call's only draw: 100 and up to 799 more.
  RandSeed(1);
  const int32_t cloaktime = Random(800) + 100;
  // The expected time has just used the first draw, so the first row needs the seed again. The
  // later rows get it from again().
  RandSeed(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Slots 1 and 2 are already taken by the player and the enemy, so ships are added from the
    // third rating on. The ratings and sides of all slots are then set together, with rating k
    // going to slot k + 1.
    for (size_t k = 2; k < c.ratings.size(); ++k) addship(static_cast<uint8_t>(c.sides[k]), 0, 0);
    for (size_t k = 0; k < c.ratings.size(); ++k) {
      lode[k + 1]->sensorrating = static_cast<uint8_t>(c.ratings[k]);
      lode[k + 1]->side = static_cast<uint8_t>(c.sides[k]);
    }
    form.noplayerships = c.noplayerships;
    enemy->hascloak = 1;
    enemy->alpha = 250;
    enemy->cloakroll = 1;
    decide(*enemy);
    EXPECT_EQ(enemy->cloaked, 1);
    EXPECT_EQ(enemy->revealed, 0);
    EXPECT_EQ(enemy->detecttime, c.detecttime);
    EXPECT_EQ(enemy->cloaktimer, cloaktime);
    // The fade starts in the call that raises the cloak, 250 - 4, while the cloak timer above is
    // still at its full value.
    EXPECT_EQ(enemy->alpha, 246);
    again();
  }
}

// The fade stops at 5 and not at 0: 9 - 4 gives 5, and the second call leaves it there. A long
// cloak timer and detection time keep other cloak rules from acting.
TEST_F(AiDecisions, ACloakedShipFadesFourAStepDownToFive) {
  enemy->hascloak = 1;
  enemy->cloaked = 1;
  enemy->cloaktimer = 500;
  enemy->detecttime = 100;
  enemy->alpha = 9;
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 5);
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 5);
  EXPECT_EQ(enemy->cloaked, 1);
}

// Here the conditions for rising are spoiled one at a time: the common state, with alpha 250 and a
// roll of 1, is the one that raises the cloak in the detection test. An alpha of 245 still counts
// as fading in, and a hull of exactly 30 per cent is too low.
TEST_F(AiDecisions, TheCloakStaysDown) {
  struct Case {
    const char* name;
    std::function<void(Tlod&)> set;
  } cases[] = {
      {"roll not one", [](Tlod& s) { s.cloakroll = 2; }},
      {"still fading in", [](Tlod& s) { s.alpha = 245; }},
      {"a leak", [](Tlod& s) { s.trailage[3] = 199; }},
      {"hull at 30", [](Tlod& s) { s.hull = 30 * s.hullpct; }},
      {"failing device", [](Tlod& s) { s.cloakdamage = 3; }},
      {"the class that fires cloaked", [](Tlod& s) { s.classname = "Morthessk class BB-WS"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->hascloak = 1;
    enemy->alpha = 250;
    enemy->cloakroll = 1;
    c.set(*enemy);
    decide(*enemy);
    EXPECT_EQ(enemy->cloaked, 0);
    again();
  }
}

// The shares of a new posture add up to the core power of 10, as in 0, 0, 10 for cruise and 4, 3,
// 3 when close. A starbase has no use for engines, so their 3 go to the weapons when it isn't
// targeted and to the shields when it is close and targeted. Cruise raises the top speed from 6 to
// 10, and the other postures put it back to the base value.
TEST_F(AiDecisions, ThePowerPostureFollowsTheDistance) {
  struct Case {
    const char* name;
    double distance;
    uint8_t engines;  // before the call
    bool targeted, base;
    int32_t state;
    uint8_t weapons, shields, enginesafter, free;
    double maxspeed;
  } cases[] = {
      {"far: cruise", 5000, 1, true, false, 3, 0, 0, 10, 5, 10},
      {"closing from cruise", 1500, 10, true, false, 3, 4, 3, 3, 5, 6},
      {"near, not cruising", 3000, 1, true, false, 3, 5, 2, 3, 5, 6},
      {"near and not targeted", 3000, 1, false, false, 3, 7, 0, 3, 0, 6},
      {"not targeted at exactly 4000", 4000, 1, false, false, 3, 5, 2, 1, 5, 1},
      {"close and targeted", 800, 1, true, false, 3, 4, 3, 3, 0, 6},
      {"a starbase near and not targeted", 3000, 1, false, true, 3, 10, 0, 0, 0, 1},
      {"a starbase close and targeted", 800, 1, true, true, 3, 4, 6, 0, 0, 1},
      {"warping out: far changes nothing", 5000, 1, true, false, 6, 5, 2, 1, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    at(*enemy, c.distance);
    enemy->corepower = 10;
    enemy->basemaxspeed = 6;
    // The values before the call, with a top speed of 1 and shares of 5, 2 and 1, match none of
    // the postures. A row that still shows them afterwards proves the posture was not touched.
    enemy->maxspeed = 1;
    enemy->weaponpower = 5;
    enemy->shieldpower = 2;
    enemy->enginepower = c.engines;
    enemy->freepower = 5;
    enemy->aistate = c.state;
    enemy->warpcountdown = 100;
    if (c.base) enemy->classname = "SB";
    // Whether the enemy counts as targeted follows from the player's target, so that is what a row
    // changes; the enemy's own flag is worked out in the call.
    if (!c.targeted) player->target = nullptr;
    decide(*enemy);
    EXPECT_EQ(enemy->targeted, c.targeted ? 1 : 0);
    EXPECT_EQ(enemy->weaponpower, c.weapons);
    EXPECT_EQ(enemy->shieldpower, c.shields);
    EXPECT_EQ(enemy->enginepower, c.enginesafter);
    EXPECT_EQ(enemy->freepower, c.free);
    EXPECT_DOUBLE_EQ(enemy->maxspeed, c.maxspeed);
    again();
  }
}

namespace {
// Uses the battle fixture directly, since a launch rhythm has to be seen over many steps of a
// running battle and not in one hand-made decision.
class AiCarrier : public BattleFixture {};
}  // namespace

// The countdown starts at 80 and the launch comes on the call after it has run down, so the period
// is 81 calls: 81, 162, 243. The calls of the AI for this carrier are counted from the frame
// trace, which keeps the result independent of how steps and AI calls line up.
TEST_F(AiCarrier, ACarrierFromSetUpLaunchesOnItsCalls81And162And243) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  Tlod& carrier = *lode[2];
  carrier.launchbay = 1;
  EXPECT_EQ(carrier.launchcountdown, 80);
  std::vector<FrameCall> calls;
  // The trace is reached through a pointer to a local vector. It must be set back to null before
  // the function ends, or later battles would write to a vector that no longer exists.
  frametrace = &calls;
  r.step(KeyScript::parse("1 RETURN"));
  for (int t = 0; t < 250; ++t) r.step(KeyScript{});
  frametrace = nullptr;
  std::vector<int> launches;
  int aicalls = 0;
  for (const FrameCall& c : calls) {
    if (c.object != &carrier) continue;
    // The count goes up at the AI call and is read at the launch that follows it in the trace, so
    // a launch carries the number of the call it happened in, starting from 1.
    if (c.routine == "lodai") ++aicalls;
    if (c.routine == "launchfighters") launches.push_back(aicalls);
  }
  // Makes sure the run was long enough. Without it a short run and a missed launch would look the
  // same in the list below.
  EXPECT_GE(aicalls, 243);
  EXPECT_EQ(launches, (std::vector<int>{81, 162, 243}));
}

// With a heading of 64 the target at 128 bears 64. A ship without engines spins by 2 before the
// bearing is taken again, so its beta is 128 - 66 = 62; engine damage of 3 does not have that
// effect. A hull base of 0 counts as crippled, and without a target the distance and the bearing
// are both 0.
TEST_F(AiDecisions, TheCallTellsTheManoeuvreWhatItMayDo) {
  struct Case {
    const char* name;
    std::function<void(Tlod&)> set;
    bool target, crippled, enginesgone;
    double beta;  // a spin before the second bearing shows in it
  } cases[] = {
      {"whole", [](Tlod&) {}, true, false, false, 64},
      {"ten per cent is crippled", [](Tlod& s) { s.hull = 10 * s.hullpct; }, true, true, false, 64},
      {"10.6 per cent is not", [](Tlod& s) { s.hull = 10.6 * s.hullpct; }, true, false, false, 64},
      {"engines gone", [](Tlod& s) { s.enginedamage = 4; }, true, false, true, 62},
      {"engines damaged still steer", [](Tlod& s) { s.enginedamage = 3; }, true, false, false, 64},
      {"a zero hull base", [](Tlod& s) { s.hullpct = 0; }, true, true, false, 64},
      {"an empty target slot", [](Tlod& s) { s.target = nullptr; }, false, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->heading = 64;
    c.set(*enemy);
    const AiCall call = decide(*enemy);
    EXPECT_EQ(call.target, c.target ? player : nullptr);
    EXPECT_DOUBLE_EQ(call.distance, c.target ? 200 : 0);
    EXPECT_NEAR(call.beta, c.beta, 0.1);
    EXPECT_EQ(call.crippled, c.crippled);
    EXPECT_EQ(call.enginesgone, c.enginesgone);
    again();
  }
}

// Ten per cent is where two rules overlap. There the course still takes the heading of 20 before
// the drift turns the ship to 22; below that the course stays at 9 while the ship drifts the same
// way. The drift speed is 2 divided by the zoom, and a drifting ship outside open space loses its
// hull. One class drifts without turning, and a starbase does none of this.
TEST_F(AiDecisions, ACrippledShipDriftsAndIsLostOutsideOpenSpace) {
  struct Case {
    const char* name;
    double hull;
    const char* classname;
    const char* background;
    uint8_t heading, course;
    double speed;
    bool lost;
    // The default lets rows leave the zoom out; only the last one gives it.
    uint8_t zoom = 1;
  } cases[] = {
      {"whole: the course follows", 100, "", "space", 20, 20, 0, false},
      {"at ten per cent it follows and drifts", 10, "", "space", 22, 20, 2, false},
      {"crippled spins without steering", 5, "", "space", 22, 9, 2, false},
      {"lost in a nebula", 5, "", "nebula", 22, 9, 2, true},
      {"the class that does not spin", 5, "Quellox class BB-CC", "space", 20, 9, 2, false},
      {"a starbase is left alone", 5, "SB", "nebula", 20, 9, 0, false},
      {"slower at zoom 2", 5, "", "space", 22, 9, 1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sethull(*enemy, c.hull);
    enemy->classname = c.classname;
    form.background = c.background;
    enemy->heading = 20;
    enemy->course = 9;
    enemy->target = nullptr;  // no power posture
    meritko = c.zoom;
    decide(*enemy);
    EXPECT_EQ(enemy->heading, c.heading);
    EXPECT_EQ(enemy->course, c.course);
    EXPECT_DOUBLE_EQ(enemy->speed, c.speed);
    EXPECT_EQ(enemy->hull == 0, c.lost);
    if (c.hull <= 10 && std::string(c.classname) != "SB") {
      EXPECT_EQ(enemy->aistate, 3);
      // The state is renewed with a timer of 300, counted down once in the same call. Had it been
      // left alone, the 200 from prepare() would show as 199.
      EXPECT_EQ(enemy->aitimer, 299);
    }
    again();
  }
}

// The timer tells when an order was given. 199 is the untouched 200 after the countdown, while
// 150, 30 and 90 are whole because these orders come after it. Breaking off needs the target
// ahead, within less than 32 units either way: a heading of 96 leaves it at 32 and 160 at 224, and
// both hold their state. With a radius of 10 a planet is avoided at 1565 pixels but not at 1566.
TEST_F(AiDecisions, CloseOrdersOfAShipStillFighting) {
  struct Case {
    const char* name;
    std::function<void(Tlod&, TForm1&)> set;
    int32_t state, timer;
  } cases[] = {
      {"far off: attack", [](Tlod& s, TForm1&) { s.x += 2000; }, 1, 150},
      {"far off at zoom 2", [](Tlod& s, TForm1&) { meritko = 2, s.x += 600; }, 1, 150},
      {"near: the state stands", [](Tlod&, TForm1&) {}, 3, 199},
      {"too close ahead: break off", [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60; s.heading = 128; }, 2, 30},
      {"too close astern: no break off", [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60; }, 3, 199},
      {"too close at 32 to starboard: no break off",
       [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60; s.heading = 96; }, 3, 199},
      {"too close at 224 to port: no break off",
       [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60; s.heading = 160; }, 3, 199},
      {"a planet on the way", [](Tlod& s, TForm1&) { s.collision = 1, s.planetx = int(s.x), s.planety = int(s.y); }, 11, 90},
      {"a planet on the way of a fixed ship",
       [](Tlod& s, TForm1&) { s.collision = 1, s.planetx = int(s.x), s.planety = int(s.y), s.aifixed = 1; }, 11, 90},
      {"the target faded out: search", [](Tlod&, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 90; }, 4, 199},
      {"the target at 95 is not faded out", [](Tlod&, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 95; }, 3, 199},
      {"the target revealed: attack",
       [](Tlod&, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 90, lode[1]->revealed = 1; }, 1, 199},
      {"a tractor pulse on a multiple of 400",
       [](Tlod& s, TForm1&) { s.aitimer = 401, lode[1]->speed = 1; }, 1, 400},
      {"bolting: no break off",
       [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60, s.heading = 128, s.aistate = 10; }, 10, 199},
      {"far off while returning to the carrier", [](Tlod& s, TForm1&) { s.x += 2000, s.aistate = 13; }, 13, 199},
      {"a faded target while avoiding a planet",
       [](Tlod& s, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 90, s.aistate = 11; }, 11, 199},
      {"ramming: no break off",
       [](Tlod& s, TForm1&) { s.radius = lode[1]->radius = 60, s.heading = 128, s.aistate = 9; }, 9, 199},
      {"a planet on the way of a starbase",
       [](Tlod& s, TForm1&) { s.collision = 1, s.planetx = int(s.x), s.planety = int(s.y), s.classname = "SB"; }, 3,
       199},
      {"a planet on the way into warp",
       [](Tlod& s, TForm1&) { s.collision = 1, s.planetx = int(s.x), s.planety = int(s.y), s.aistate = 7; }, 7, 199},
      {"a planet just near enough",
       [](Tlod& s, TForm1&) { s.collision = 1, s.radius = 10, s.planetx = int(s.x) + 1565, s.planety = int(s.y); }, 11,
       90},
      {"a planet far enough",
       [](Tlod& s, TForm1&) { s.collision = 1, s.radius = 10, s.planetx = int(s.x) + 1566, s.planety = int(s.y); }, 3,
       199},
      {"the class that fires cloaked is searched for even when revealed",
       [](Tlod&, TForm1&) {
         // Revealed as in the earlier row that attacks, so the class name set next is the only
         // reason for searching instead.
         lode[1]->cloaked = 1, lode[1]->alpha = 90, lode[1]->revealed = 1;
         lode[1]->classname = "Morthessk class BB-WS";
       },
       4, 199},
      {"a faded target while warping out", [](Tlod& s, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 90, s.aistate = 6; },
       6, 199},
      {"a faded target: the script's state stands", [](Tlod& s, TForm1&) { lode[1]->cloaked = 1, lode[1]->alpha = 90, s.aifixed = 1; },
       3, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*enemy, form);
    decide(*enemy);
    EXPECT_EQ(enemy->aistate, c.state);
    EXPECT_EQ(enemy->aitimer, c.timer);
    // The check applies to the rows whose name contains "fixed", so renaming one drops it
    // silently. The saved 3 is the state before the avoidance, which a ship under script returns
    // to afterwards.
    if (std::string(c.name).find("fixed") != std::string::npos) {
      EXPECT_EQ(enemy->aisaved, 3);
    }
    // The tractor row is the one whose timer ends at 400, so its timer also serves to tell where a
    // key press is expected.
    EXPECT_EQ(enemy->tractorkey, c.timer == 400 ? 1 : 0);
    again();
  }
}

// The timer is counted down before it is tested, so 101 becomes 100 and reinforces while 111
// becomes 110 and doesn't. The step takes 50 energy and adds 500 to the facing, from 40 to 540. It
// happens whether or not the player is watching; only the message depends on that.
TEST_F(AiDecisions, AWeakFacingIsReinforcedOnMultiplesOfAHundred) {
  // Rows: the timer, whether the player's ship has this one as its target.
  for (auto [timer, watched] : {std::pair{101, true}, {111, true}, {101, false}}) {
    SCOPED_TRACE(timer);
    for (int s = 1; s <= 4; ++s) enemy->shieldpct[s] = 10, enemy->shields[s] = 1000;
    enemy->shields[3] = 40;  // 4 per cent
    enemy->energy = 200;
    enemy->aitimer = timer;
    // Gives the player's ship something else to aim at, in slot 3, for the row in which this enemy
    // isn't watched.
    Tlod& other = addship(2, player->x, player->y + 300);
    player->target = watched ? &lode[2] : &lode[3];
    other.aitimer = 200;
    decide(*enemy);
    const bool reinforced = timer == 101;
    EXPECT_DOUBLE_EQ(enemy->shields[3], reinforced ? 540 : 40);
    EXPECT_EQ(enemy->energy, reinforced ? 150 : 200);
    EXPECT_EQ(newmessage, reinforced && watched ? "They are reinforcing their shields" : "");
    again();
  }
}

// All rows use a seed whose first draw gives the roll of 50, so a row that doesn't ram fails on
// its condition and not on luck. The hull must lie strictly between 11 and 40 per cent. For race 6
// the ram roll really is the first draw, because ships of that race make no retreat roll.
TEST_F(AiDecisions, ABadlyHitFighterRamsARevealedTargetOnTheDrawOfFifty) {
  struct Case {
    const char* name;
    uint8_t race, revealed;
    double hull;
    bool rams;
    const char* classname = "Fighter class DD-ES";
  } cases[] = {
      {"rams", 6, 1, 30, true},
      {"the target is not revealed", 6, 0, 30, false},
      {"another race", 1, 1, 30, false},
      {"hull at 40", 6, 1, 40, false},
      {"hull at 11", 6, 1, 11, false},
      {"another class", 6, 1, 30, false, "CL"},
  };
  const uint32_t seed = seedwhere([] { return Random(1000) + 1 == 50; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->classname = c.classname;
    enemy->race = c.race;
    sethull(*enemy, c.hull);
    player->revealed = c.revealed;
    RandSeed(seed);
    decide(*enemy);
    EXPECT_EQ(enemy->aistate == 9, c.rams);
    if (c.rams) {
      EXPECT_EQ(enemy->aitimer, 9999);
      EXPECT_EQ(newmessage, "THEY ARE ON COLLISION COURSE!!");
    }
    again();
  }
}

// In a call the rise of 4 comes first and the fade of 10 after it, and the rise does not go beyond
// 250: 250 to 240, then 240 + 4 - 10 = 234. The order shows at 8, which is lifted to 12, passes
// the mark of 10 and falls to 2. From there it climbs through 6 to 10, where the fade doesn't act,
// and on the next call it would be above the mark again.
TEST_F(AiDecisions, TheClassThatFiresCloakedFadesTenAStepAgainstTheRiseOfFour) {
  enemy->classname = "Morthessk class BB-WS";
  enemy->alpha = 250;
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 240);
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 234);
  enemy->alpha = 8;
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 2);
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 6);  // at 10 or less it no longer fades
  decide(*enemy);
  EXPECT_EQ(enemy->alpha, 10);
}

// Each row brings its own check because the rows look at different fields. Warp needs a speed of
// at least 20 divided by the zoom: 19 drops out at zoom 1, 10 holds at zoom 2. The target's
// position is remembered only while its alpha is above 160, and halves are rounded to the even
// number, so 11.5 gives 12 and 10.5 gives 10.
TEST_F(AiDecisions, TheBookkeepingOfEveryCall) {
  struct Case {
    const char* name;
    std::function<void(Tlod&)> set;
    std::function<void(const Tlod&)> check;
  } cases[] = {
      {"negative hull and armour are clamped", [](Tlod& s) { s.hull = -5, s.armour = -3; },
       [](const Tlod& s) { EXPECT_EQ(s.hull, 0); EXPECT_EQ(s.armour, 0); }},
      {"the arrival counts down", [](Tlod& s) { s.arrival = 5; }, [](const Tlod& s) { EXPECT_EQ(s.arrival, 4); }},
      {"not while at warp", [](Tlod& s) { s.arrival = 5, s.atwarp = 1, s.speed = 30; },
       [](const Tlod& s) { EXPECT_EQ(s.arrival, 5); }},
      {"a whole ship is released", [](Tlod& s) { s.held = 1; }, [](const Tlod& s) { EXPECT_EQ(s.held, 0); }},
      {"not at ten per cent", [](Tlod& s) { s.held = 1, s.hull = 10 * s.hullpct; },
       [](const Tlod& s) { EXPECT_EQ(s.held, 1); }},
      {"not without engines", [](Tlod& s) { s.held = 1, s.enginedamage = 4; },
       [](const Tlod& s) { EXPECT_EQ(s.held, 1); }},
      {"a stalled warp drops out",
       [](Tlod& s) { s.atwarp = s.pursuit = s.warpengaging = 1, s.speed = 19, s.maxspeed = 7, s.target = nullptr; },
       [](const Tlod& s) {
         // The three warp flags must fall together, and the speed goes to the ship's top speed of
         // 7, not to zero.
         EXPECT_EQ(s.atwarp, 0); EXPECT_EQ(s.pursuit, 0); EXPECT_EQ(s.warpengaging, 0);
         EXPECT_DOUBLE_EQ(s.speed, 7);
       }},
      {"at warp speed it stays", [](Tlod& s) { s.atwarp = 1, s.speed = 20, s.target = nullptr; },
       [](const Tlod& s) { EXPECT_EQ(s.atwarp, 1); EXPECT_DOUBLE_EQ(s.speed, 20); }},
      {"at zoom 2 warp speed is half", [](Tlod& s) { meritko = 2, s.atwarp = 1, s.speed = 10, s.target = nullptr; },
       [](const Tlod& s) { EXPECT_EQ(s.atwarp, 1); EXPECT_DOUBLE_EQ(s.speed, 10); }},
      {"a visible target is remembered", [](Tlod&) { lode[1]->alpha = 161, lode[1]->x = 11.5, lode[1]->y = 10.5; },
       [](const Tlod& s) { EXPECT_EQ(s.lasttargetx, 12); EXPECT_EQ(s.lasttargety, 10); }},
      {"a fading one is not", [](Tlod&) { lode[1]->alpha = 160, lode[1]->x = 10.5; },
       [](const Tlod& s) { EXPECT_EQ(s.lasttargetx, 0); EXPECT_EQ(s.lasttargety, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set(*enemy);
    decide(*enemy);
    c.check(*enemy);
    again();
  }
}

// This attack order is given before the countdown, so its 150 already shows as 149, unlike the 150
// of a target that is far off. States 6 and 8 are left alone, but state 7 is not: the target has
// not gone into warp yet, so there is nothing to follow.
TEST_F(AiDecisions, ATargetWarmingUpItsWarpIsAttacked) {
  struct Case {
    const char* name;
    std::function<void(Tlod&)> set;
    int32_t state, timer;
  } cases[] = {
      {"warming up", [](Tlod&) {}, 1, 149},
      {"already at warp", [](Tlod&) { lode[1]->atwarp = 1; }, 3, 199},
      {"while warping out", [](Tlod& s) { s.aistate = 6; }, 6, 199},
      {"while in a pursuit warp", [](Tlod& s) { s.aistate = 8; }, 8, 199},
      {"following into warp is no exception", [](Tlod& s) { s.aistate = 7; }, 1, 149},
      {"fixed by the script", [](Tlod& s) { s.aifixed = 1; }, 3, 199},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->warpengaging = 1;
    c.set(*enemy);
    decide(*enemy);
    EXPECT_EQ(enemy->aistate, c.state);
    EXPECT_EQ(enemy->aitimer, c.timer);
    again();
  }
}

// Replays the draws beside the decision to fix their order: subsystem from 10, state from 2, timer
// from 300, cloak roll. Any draw added, removed or moved in between shifts the later ones and
// fails here. The last rows show that the situation can replace the drawn state after it was
// drawn: a weak front or rear facing gives 3, a crippled target gives 4, while the draws stay the
// same.
TEST_F(AiDecisions, ARunOutStateDrawsSubsystemStateTimerAndCloakRollInOrder) {
  struct Case {
    const char* name;
    const char* classname;
    int drawnstate;  // 3 + Random(2)
    std::function<void(Tlod&)> set;
    int32_t state;
    bool system5;
  } cases[] = {
      {"the drawn state", "", 4, [](Tlod&) {}, 4, false},
      {"the flagship aims at one system", "Endgame Sellamyr", 4, [](Tlod&) {}, 4, true},
      {"so does the time ship", "Tesmarin class BB-TS", 4, [](Tlod&) {}, 4, true},
      {"a weak front turns the shields", "", 4,
       [](Tlod& s) { s.shieldpct[1] = s.shieldpct[4] = 10, s.shields[1] = 50, s.shields[4] = 1000; }, 3, false},
      {"a weak rear too", "", 4,
       [](Tlod& s) { s.shieldpct[1] = s.shieldpct[4] = 10, s.shields[1] = 1000, s.shields[4] = 50; }, 3, false},
      {"not without a rear base", "", 4, [](Tlod& s) { s.shieldpct[1] = 10, s.shields[1] = 50; }, 4, false},
      {"a crippled target is finished", "", 3, [](Tlod&) { lode[1]->hull = 100; }, 4, false},
      {"a target just over ten per cent is not", "", 3, [](Tlod&) { lode[1]->hull = 101; }, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stasis roll of the time ship comes first; the subsystem drawn is
    // one the target's fit leaves alone.
    const bool tesmarin = std::string(c.classname) == "Tesmarin class BB-TS";
    const auto stasisroll = [&] {
      if (tesmarin) Random(100), Random(500);
    };
    const uint32_t seed = seedwhere([&] {
      stasisroll();
      // The second draw is made only if the first gave 6, which does no harm, since a seed that
      // fails the first is thrown away and the next one starts afresh.
      return Random(10) == 6 && 3 + Random(2) == c.drawnstate;
    });
    enemy->classname = c.classname;
    c.set(*enemy);
    enemy->aitimer = 0;
    enemy->energy = 0;  // no stasis field, no reinforcement
    RandSeed(seed);
    decide(*enemy);
    RandSeed(seed);
    stasisroll();
    Random(10);
    Random(2);
    const int timer = Random(300) + 150;
    // The bound is read after the decision on purpose. In the rows with weak facings the call has
    // lowered the evasion score before rolling, so the 20 from prepare() would be the wrong bound.
    const int roll = Random(enemy->evasion);
    EXPECT_EQ(enemy->targetsystem, c.system5 ? 5 : 6);
    EXPECT_EQ(enemy->aistate, c.state);
    EXPECT_EQ(enemy->aitimer, timer - 1);
    EXPECT_EQ(enemy->cloakroll, roll);
    again();
  }
}

// The return is decided before the countdown. A timer already at 0 restores the saved state with
// 300, shown as 299; a timer of 1 only reaches 0 and the ship avoids for one more call. In another
// state the timer of a fixed ship simply runs on to -1 and draws nothing new.
TEST_F(AiDecisions, AFixedShipBackFromAvoidanceReturnsToItsSavedState) {
  struct Case {
    const char* name;
    uint8_t fixed;
    int32_t state, timer, after, timerafter;
  } cases[] = {
      {"back to the saved state", 1, 11, 0, 5, 299},
      {"not before the timer runs out", 1, 11, 1, 11, 0},
      {"only from avoidance", 1, 4, 0, 4, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->aifixed = c.fixed;
    enemy->aistate = c.state;
    enemy->aitimer = c.timer;
    enemy->aisaved = 5;
    decide(*enemy);
    EXPECT_EQ(enemy->aistate, c.after);
    EXPECT_EQ(enemy->aitimer, c.timerafter);
    again();
  }
}

// A choice the target can't offer moves on to the next: torpedoes 1, pulses 2, beams 3, engines 4,
// and 5 for a starbase or turret, which have no engines to hit. The cloak, 9, has no successor and
// becomes 0. The state timer is still running here, so the fit is made on ordinary calls too and
// not just when a subsystem is drawn.
TEST_F(AiDecisions, TheSubsystemChoiceFitsWhatTheTargetHas) {
  struct Case {
    const char* name;
    uint8_t chosen;
    bool torpedoes, pulses, beams, cloak;
    const char* classname;
    uint8_t fitted;
  } cases[] = {
      {"torpedoes there", 1, true, false, false, false, "", 1},
      {"no torpedoes: the pulses", 1, false, true, false, false, "", 2},
      {"nothing: falls through to the engines", 1, false, false, false, false, "", 4},
      {"a starbase has no engines", 1, false, false, false, false, "SB", 5},
      {"nor a turret", 4, true, true, true, false, "TU", 5},
      {"pulses there", 2, false, true, false, false, "", 2},
      {"no pulses: the beams", 2, false, false, true, false, "", 3},
      {"no beams: the engines", 3, true, true, false, false, "", 4},
      {"no cloak to aim at", 9, true, true, true, false, "", 0},
      {"a cloak to aim at", 9, true, true, true, true, "", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->torpedobanks[3].present = c.torpedoes;
    player->pulsebanks[4].present = c.pulses;
    player->hasbeams = c.beams;
    player->hascloak = c.cloak;
    player->classname = c.classname;
    enemy->targetsystem = c.chosen;
    decide(*enemy);
    EXPECT_EQ(enemy->targetsystem, c.fitted);
    again();
  }
}

// The cloak timer is counted down before it is judged: 31 becomes 30 and forces an attack, 50
// becomes 49 and lets a near ship break away, and 46 becomes 45, which does neither. Near means
// less than 2000 pixels times the zoom. A script's order blocks the choice by distance but not the
// attack when time runs short. With no detection time left, the ship is revealed and its cloak cut
// from 500 to 60.
TEST_F(AiDecisions, ACloakedShipBreaksAwayNearAndAttacksWhenTimeRunsShort) {
  struct Case {
    const char* name;
    double distance;
    int32_t cloaktimer, detecttime;
    std::function<void(Tlod&)> set;
    int32_t state, timer, cloaktimerafter;
    uint8_t revealed;
  } cases[] = {
      {"near with time left: away", 200, 50, 100, [](Tlod&) {}, 2, 5, 49, 0},
      {"near, 45 left: the state stands", 200, 46, 100, [](Tlod&) {}, 3, 199, 45, 0},
      {"time runs short: attack", 200, 31, 100, [](Tlod&) {}, 1, 50, 30, 0},
      {"time short, fixed: attack all the same", 200, 31, 100, [](Tlod& s) { s.aifixed = 1; }, 1, 50, 30, 0},
      {"far: attack", 3000, 50, 100, [](Tlod&) {}, 1, 50, 49, 0},
      {"at 2000 it is far", 2000, 50, 100, [](Tlod&) {}, 1, 50, 49, 0},
      {"at 1999 it is near", 1999, 50, 100, [](Tlod&) {}, 2, 5, 49, 0},
      {"at zoom 2, 1000 is far", 1000, 50, 100, [](Tlod&) { meritko = 2; }, 1, 50, 49, 0},
      {"far and fixed: the state stands", 3000, 50, 100, [](Tlod& s) { s.aifixed = 1; }, 3, 199, 49, 0},
      {"near and fixed: no break", 200, 50, 100, [](Tlod& s) { s.aifixed = 1; }, 3, 199, 49, 0},
      {"the target warming up: no break", 200, 50, 100, [](Tlod&) { lode[1]->warpengaging = 1; }, 1, 149, 49, 0},
      {"following into warp: nothing", 200, 31, 100, [](Tlod& s) { s.aistate = 7; }, 7, 199, 30, 0},
      {"no target: the timer alone", 200, 31, 100, [](Tlod& s) { s.target = nullptr; }, 1, 50, 30, 0},
      {"no target, time left: nothing", 3000, 50, 100, [](Tlod& s) { s.target = nullptr; }, 3, 199, 49, 0},
      {"nobody can detect it: at most 60 left", 3000, 500, 0, [](Tlod&) {}, 1, 50, 60, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->hascloak = 1;
    enemy->cloaked = 1;
    // Set beforehand so that the rows expecting 0 prove the call clears it while there is
    // detection time left.
    enemy->revealed = 1;
    enemy->alpha = 60;
    enemy->cloaktimer = c.cloaktimer;
    enemy->detecttime = c.detecttime;
    at(*enemy, c.distance);
    c.set(*enemy);
    decide(*enemy);
    EXPECT_EQ(enemy->cloaked, 1);
    EXPECT_EQ(enemy->aistate, c.state);
    EXPECT_EQ(enemy->aitimer, c.timer);
    EXPECT_EQ(enemy->cloaktimer, c.cloaktimerafter);
    EXPECT_EQ(enemy->revealed, c.revealed);
    EXPECT_EQ(enemy->alpha, 56);
    again();
  }
}

// Following copies the target's heading as the warp course and starts a shorter countdown than a
// pursuit, 70 against 110. A strength of 1001 is enough and 1000 is not, but races 5 and 6 follow
// regardless. The warpfollow value matters only for the player's ship: 1 is too early, 2 can be
// followed, and a computer ship can be followed without it.
TEST_F(AiDecisions, AComputerShipFollowsItsTargetIntoWarp) {
  struct Case {
    const char* name;
    std::function<void(Tlod&, TForm1&)> set;
    bool follows;
  } cases[] = {
      {"strong enough", [](Tlod&, TForm1&) {}, true},
      {"too weak", [](Tlod&, TForm1& f) { f.sidestrength[2] = 1000; }, false},
      {"too weak, but of race 5", [](Tlod& s, TForm1& f) { f.sidestrength[2] = 1000, s.race = 5; }, true},
      {"too weak, but of race 6", [](Tlod& s, TForm1& f) { f.sidestrength[2] = 1000, s.race = 6; }, true},
      {"the player's warp cannot be followed yet", [](Tlod&, TForm1&) { lode[1]->warpfollow = 1; }, false},
      {"a computer ship's always can",
       [this](Tlod& s, TForm1&) {
         // The added ship takes slot 3, which becomes the target. Its warpfollow is left alone on
         // purpose, since this row shows that it isn't asked for.
         Tlod& ally = addship(1, lode[1]->x, lode[1]->y);
         ally.atwarp = 1, ally.heading = 77;
         s.target = &lode[3];
       },
       true},
      {"while warping out", [](Tlod& s, TForm1&) { s.aistate = 6; }, false},
      {"while ramming it may", [](Tlod& s, TForm1&) { s.aistate = 9; }, true},
      {"hull at ten per cent", [](Tlod& s, TForm1&) { s.hull = 10 * s.hullpct; }, false},
      {"a transport", [](Tlod& s, TForm1&) { s.classname = "TR"; }, false},
      {"fixed by the script", [](Tlod& s, TForm1&) { s.aifixed = 1; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.sidestrength[2] = 1001;
    player->atwarp = 1;
    player->warpfollow = 2;
    player->heading = 77;
    c.set(*enemy, form);
    decide(*enemy);
    EXPECT_EQ(enemy->pursuit, c.follows ? 1 : 0);
    if (c.follows) {
      EXPECT_EQ(enemy->warpcourse, 77);
      EXPECT_EQ(enemy->pursuitcountdown, 70);
      EXPECT_EQ(enemy->aistate, 7);
      EXPECT_EQ(enemy->aitimer, 9999);
    }
    again();
  }
}

// The pulse comes when the counted down timer is a multiple of 400, so 401 and 801 press the key
// and also turn the ship to the attack. Zero is a multiple too but is kept out: with 1 on the
// timer there is no pulse, only the release of a tractor that is on. The release needs exactly 0,
// so a fixed ship whose timer has run past it holds on.
TEST_F(AiDecisions, TheTractorIsPulsedAndReleasedByTheTimer) {
  struct Case {
    const char* name;
    int32_t timer;
    double targetspeed;
    uint8_t blocked, tractoron, fixed;
    int32_t state;
    uint8_t key;
    int32_t before = 3;  // the state before the call
  } cases[] = {
      {"a pulse at 400", 401, 1, 0, 0, 0, 1, 1},
      {"at 800 too", 801, 1, 0, 0, 0, 1, 1},
      {"not at 399", 400, 1, 0, 0, 0, 3, 0},
      {"not at a standing target", 401, 0, 0, 0, 0, 3, 0},
      {"not behind a planet", 401, 1, 1, 0, 0, 3, 0},
      {"not when fixed", 401, 1, 0, 0, 1, 3, 0},
      {"released when the timer reaches 0", 1, 0, 0, 1, 0, 3, 1},
      {"a fixed ship releases too", 1, 0, 0, 1, 1, 3, 1},
      {"held before that", 2, 0, 0, 1, 0, 3, 0},
      {"no pulse as the timer runs out", 1, 1, 0, 0, 0, 3, 0},
      {"not warping out", 401, 1, 0, 0, 0, 6, 0, 6},
      {"not following into warp", 401, 1, 0, 0, 0, 7, 0, 7},
      {"not in a pursuit warp", 401, 1, 0, 0, 0, 8, 0, 8},
      {"a fixed ship past 0 holds on", -5, 0, 0, 1, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->aitimer = c.timer;
    // Pressed before the call, so a row expecting 0 proves that the decision lets go of the key
    // when it has no use for it.
    enemy->tractorkey = 1;
    player->speed = c.targetspeed;
    enemy->blocked = c.blocked;
    enemy->tractoron = c.tractoron;
    enemy->aifixed = c.fixed;
    enemy->aistate = c.before;
    decide(*enemy);
    EXPECT_EQ(enemy->aistate, c.state);
    EXPECT_EQ(enemy->tractorkey, c.key);
    again();
  }
}

// More than 100 energy is needed although only 50 are spent, so 101 leaves 51 and 100 is refused.
// A facing with damage 3 can't be reinforced; with damage 2 it can.
TEST_F(AiDecisions, AReinforcementNeedsEnergyAndAWorkingFacing) {
  struct Case {
    const char* name;
    int32_t energy;
    uint8_t damage;
    bool reinforced;
  } cases[] = {
      {"enough energy", 101, 2, true},
      {"100 is not enough", 100, 2, false},
      {"a broken facing", 101, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 1; s <= 4; ++s) enemy->shieldpct[s] = 10, enemy->shields[s] = 1000;
    enemy->shields[3] = 40;
    enemy->shielddamage[3] = c.damage;
    enemy->energy = c.energy;
    enemy->aitimer = 101;
    decide(*enemy);
    EXPECT_DOUBLE_EQ(enemy->shields[3], c.reinforced ? 540 : 40);
    EXPECT_EQ(enemy->energy, c.reinforced ? c.energy - 50 : c.energy);
    again();
  }
}

// At warp the mark is strict: at exactly ten per cent the course stays at 9, while off warp the
// same hull still lets it follow. The speed of 30 is above the 20 needed to stay at warp, so the
// ship doesn't drop out during the call.
TEST_F(AiDecisions, TheCourseFollowsTheHeadingAtWarpOnlyAboveTenPerCent) {
  for (double hull : {100.0, 10.0}) {
    SCOPED_TRACE(hull);
    sethull(*enemy, hull);
    enemy->atwarp = 1;
    enemy->speed = 30;
    enemy->heading = 20;
    enemy->course = 9;
    enemy->target = nullptr;
    decide(*enemy);
    EXPECT_EQ(enemy->course, hull > 10 ? 20 : 9);
    EXPECT_EQ(enemy->heading, 20) << "no drift at warp";
    again();
  }
}

// The timer runs out in this call, which drops the cloak and makes a new roll at once. The bound
// of 20 is the evasion score from prepare(), and the seed works because this is the first draw of
// the call.
TEST_F(AiDecisions, ADroppedCloakRollsAgain) {
  enemy->hascloak = 1;
  enemy->cloaked = 1;
  enemy->alpha = 60;
  enemy->cloaktimer = 1;
  enemy->detecttime = 100;
  const uint32_t seed = seedwhere([] { return Random(20) == 7; });
  RandSeed(seed);
  decide(*enemy);
  EXPECT_EQ(enemy->cloaked, 0);
  EXPECT_EQ(enemy->cloakroll, 7);
}

// The wreck has the better sensors, and its 80 would give a detection time of 600. The expected
// 1800 is (100 - 40) * 30, from the living player's ship alone.
TEST_F(AiDecisions, ADestroyedShipDoesNotDetectACloak) {
  Tlod& wreck = addship(1, 0, 0);
  player->sensorrating = 40;
  wreck.sensorrating = 80;
  wreck.hull = 0;
  enemy->hascloak = 1;
  enemy->alpha = 250;
  enemy->cloakroll = 1;
  decide(*enemy);
  EXPECT_EQ(enemy->cloaked, 1);
  EXPECT_EQ(enemy->detecttime, 1800);
}

// Distances are multiplied by the zoom before they are compared: 2500 at zoom 2 counts as 5000 and
// cruises, 600 counts as 1200 and isn't close. The extra speed of a cruise is divided by it, 6 + 4
// / 2 = 8. The limits of 1000 and 4000 are exclusive. A cloaked ship doesn't start to cruise, but
// one that closes in while still in cruise leaves it.
TEST_F(AiDecisions, ThePowerPostureKeepsOutOfWarpsAndCloaksAndScalesWithTheZoom) {
  struct Case {
    const char* name;
    double distance;
    uint8_t engines, zoom;
    std::function<void(Tlod&)> set;
    uint8_t weapons, shields, enginesafter;
    double maxspeed;
  } cases[] = {
      {"cruise at zoom 2", 2500, 1, 2, [](Tlod&) {}, 0, 0, 10, 8},
      {"near at zoom 2", 1500, 1, 2, [](Tlod&) {}, 5, 2, 3, 6},
      {"cloaked far: no cruise", 5000, 1, 1, [](Tlod& s) { s.cloaked = 1, s.alpha = 250; }, 5, 2, 1, 1},
      {"cloaked near: the engines stay", 3000, 1, 1, [](Tlod& s) { s.cloaked = 1, s.alpha = 250; }, 5, 2, 1, 1},
      {"closing while warping out: nothing", 1500, 10, 1, [](Tlod& s) { s.aistate = 6; }, 5, 2, 10, 1},
      {"closing while bolting: nothing", 1500, 10, 1, [](Tlod& s) { s.aistate = 5; }, 5, 2, 10, 1},
      {"closing cloaked all the same", 1500, 10, 1, [](Tlod& s) { s.cloaked = 1, s.alpha = 250; }, 4, 3, 3, 6},
      {"targeted at exactly 1000", 1000, 1, 1, [](Tlod&) {}, 5, 2, 3, 6},
      {"targeted at 600 is not close at zoom 2", 600, 1, 2, [](Tlod&) {}, 5, 2, 3, 6},
      {"at exactly 4000 the posture stands", 4000, 1, 1, [](Tlod&) {}, 5, 2, 1, 1},
      {"a TU far: no cruise", 5000, 1, 1, [](Tlod& s) { s.classname = "TU"; }, 5, 2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meritko = c.zoom;
    at(*enemy, c.distance);
    enemy->corepower = 10;
    enemy->basemaxspeed = 6;
    enemy->maxspeed = 1;
    enemy->weaponpower = 5;
    enemy->shieldpower = 2;
    enemy->enginepower = c.engines;
    enemy->warpcountdown = 100;
    enemy->hascloak = 1;
    // Ample time on both counters keeps the cloaked rows cloaked, so they test the posture and not
    // the end of the cloak.
    enemy->cloaktimer = 500;
    enemy->detecttime = 100;
    c.set(*enemy);
    decide(*enemy);
    EXPECT_EQ(enemy->weaponpower, c.weapons);
    EXPECT_EQ(enemy->shieldpower, c.shields);
    EXPECT_EQ(enemy->enginepower, c.enginesafter);
    EXPECT_DOUBLE_EQ(enemy->maxspeed, c.maxspeed);
    again();
  }
}
