// Automatic re-targeting: which objects take a new target, and which one.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "battle/lod.h"
#include "battlefixture.h"
#include "commandfixture.h"

namespace {

class Retarget : public Commands {
 protected:
  // A fighter in carrier slot j, of the carrier's side.
  Tlod& addfighter(Tlod& carrier, int j, double hull) {
    Tlod* f = new Tlod(0, 255, carrier.x + 30, carrier.y);
    f->side = carrier.side;
    f->hull = hull;
    f->hullpct = 10;
    placefighter(carrier, j, f);
    carrier.fighterused[j] = 1;
    if (carrier.fightercapacity < j) carrier.fightercapacity = j;
    return *f;
  }
  static void settarget(Tlod& s, int index) {
    s.targetindex = static_cast<uint8_t>(index);
    s.target = &lode[index];
  }
  void retarget() {
    form.endofbattleflags();
    form.retargeting();
  }
};

class RetargetBattle : public BattleFixture {};

}  // namespace

TEST_F(RetargetBattle, ThePlayersNextTargetComesInTheTickItsTargetDies) {
  struct Case {
    const char* name;
    std::vector<int> dead;
    int next;
  };
  for (const Case& c : {Case{"first enemy dies", {2}, 3}, Case{"the next is dead too", {2, 3}, 4}}) {
    SCOPED_TRACE(c.name);
    BattleRunner& r = start({{0}, {1, 1, 1}, {}, 3});
    KeyScript keys = KeyScript::parse("1 RETURN");
    r.step(keys);
    r.step(keys);
    for (int i = 2; i <= 4; ++i) lode[i]->aioff = 1;
    lode[1]->targetindex = 2;
    lode[1]->target = &lode[2];
    for (int i : c.dead) lode[i]->hull = 0;
    r.step(keys);
    EXPECT_EQ(lode[1]->target, &lode[c.next]);
    EXPECT_EQ(lode[1]->targetindex, c.next);
  }
}

// Ships 1 player, 2 dead ally, 3 the enemy searching, 4 an ally at some
// distance: the walk from the dead target lands on ship 4 unless it is far.
TEST_F(Retarget, AFarCandidateGivesWayToTheNearestEnemy) {
  struct Case {
    const char* name;
    int zoom;
    double distance;
    int target;
  };
  const Case cases[] = {
      {"zoom 1 just beyond 6000", 1, 6001, 1},
      {"zoom 1 just inside", 1, 5999, 4},
      {"zoom 1 exactly 6000 is not far", 1, 6000, 4},
      {"zoom 4 just beyond 1500", 4, 1501, 1},
      {"zoom 4 just inside", 4, 1499, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    meritko = static_cast<uint8_t>(c.zoom);
    enemy->side = 1;
    enemy->hull = 0;
    Tlod& searcher = addship(2, player->x + 300, player->y);
    addship(1, searcher.x, searcher.y + c.distance);
    settarget(searcher, 2);
    retarget();
    EXPECT_EQ(searcher.target, &lode[c.target]);
    EXPECT_EQ(searcher.targetindex, c.target);
  }
}

TEST_F(Retarget, EnemyFightersAreFoundByWalkingTheCarriersSlots) {
  // Ship 2 is a dead enemy without a bay, ship 3 an enemy carrier whose
  // first fighter is dead: the first walk stops there without a target.
  enemy->hull = 0;
  Tlod& carrier = addship(2, player->x + 400, player->y);
  carrier.hull = 0;
  addfighter(carrier, 1, 0);
  addfighter(carrier, 3, 50);
  player->targetfighter = 0;
  retarget();
  EXPECT_EQ(player->target, &lode[2]);
  EXPECT_EQ(player->targetindex, 3);
  EXPECT_EQ(player->targetfighter, 1);
  retarget();
  EXPECT_EQ(player->target, &carrier.fighters[3]);
  EXPECT_EQ(player->targetfighter, 3);
  // A carrier of the player's own side is walked past in the same way.
  restart();
  enemy->hull = 0;
  Tlod& own = addship(1, player->x, player->y + 300);
  addfighter(own, 1, 50);
  Tlod& theirs = addship(2, player->x + 500, player->y);
  theirs.hull = 0;
  addfighter(theirs, 2, 50);
  player->targetfighter = 0;
  retarget();
  EXPECT_EQ(player->target, &lode[2]);
  retarget();
  EXPECT_EQ(player->target, &theirs.fighters[2]);
}

TEST_F(Retarget, AFighterWalkPassesASlotItsFighterDockedFrom) {
  enemy->hull = 0;
  Tlod& docked = addfighter(*enemy, 1, 50);
  docked.docked = 1;
  enemy->fighterused[1] = 0;  // the object stays in the slot until a launch reuses it
  addfighter(*enemy, 2, 50);
  settarget(*player, 2);
  player->targetfighter = 0;
  retarget();
  EXPECT_EQ(player->target, &enemy->fighters[2]);
  EXPECT_EQ(player->targetfighter, 2);
}

TEST_F(Retarget, ThePlayersFirstCandidateNeedsAWholeHullPoint) {
  // Ship 3 is barely alive: the first step passes it, a later one would not.
  enemy->hull = 0;
  addship(2, player->x + 300, player->y).hull = 0.5;
  addship(2, player->x + 400, player->y);
  settarget(*player, 2);
  retarget();
  EXPECT_EQ(player->target, &lode[4]);
  lode[4]->hull = 0;
  retarget();
  EXPECT_EQ(player->target, &lode[3]);
}

TEST_F(Retarget, ThePlayersWalkPassesEveryWreckInARowToALivingEnemy) {
  struct Ship {
    uint8_t side;
    double hull;
  };
  struct Case {
    const char* name;
    std::vector<Ship> ships;  // lode 2, 3, ...
    int dead;                 // the player's target, a wreck
    int next;
  };
  const Case cases[] = {
      {"two wrecks after the target", {{2, 0}, {2, 0}, {2, -5}, {2, 40}}, 2, 5},
      {"three wrecks and an ally", {{2, 0}, {2, -1}, {2, 0}, {2, -0.5}, {1, 80}, {2, 40}}, 2, 7},
      {"wrecks on both sides of the wrap", {{2, -1}, {2, 40}, {2, 60}, {2, 0}, {2, 0}}, 5, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enemy->hull = c.ships[0].hull;
    for (size_t k = 1; k < c.ships.size(); ++k)
      addship(c.ships[k].side, player->x + 300 + 50 * k, player->y).hull = c.ships[k].hull;
    settarget(*player, c.dead);
    retarget();
    EXPECT_EQ(player->targetindex, c.next);
    EXPECT_EQ(player->target, &lode[c.next]);
  }
}

TEST_F(Retarget, ThePlayersFirstCandidateMayBeOfAThirdSide) {
  // Only side 1 sends the first step on; the steps after it want side 2.
  enemy->hull = 0;
  addship(3, player->x + 300, player->y);
  addship(2, player->x + 400, player->y);
  settarget(*player, 2);
  retarget();
  EXPECT_EQ(player->target, &lode[3]);
}

// Ships 1 player, 2 the dead target, 3 the searcher's carrier (or the
// searcher), 4 a far wreck, 5 a near ally of the player: the step over index
// 3 lands on the far wreck and so asks for the nearest enemy, the player.
TEST_F(Retarget, AShipSearchStepsOverItsOwnIndexInTheSameStep) {
  for (bool fighter : {false, true}) {
    SCOPED_TRACE(fighter ? "a fighter over its carrier" : "a ship over itself");
    restart();
    enemy->side = 1;
    enemy->hull = 0;
    Tlod& carrier = addship(2, player->x + 300, player->y);
    addship(1, player->x + 9000, player->y).hull = 0;
    addship(1, carrier.x + 250, carrier.y + 250);
    Tlod& s = fighter ? addfighter(carrier, 1, 50) : carrier;
    settarget(s, 2);
    retarget();
    EXPECT_EQ(s.targetindex, 1);
    EXPECT_EQ(s.target, &lode[1]);
  }
}

TEST_F(Retarget, ThePlayersFighterRetargetsWhateverThePlayersTargetDoes) {
  Tlod& f = addfighter(*player, 1, 50);
  addship(2, player->x + 600, player->y);
  settarget(f, 2);
  enemy->hull = 0;
  settarget(*player, 3);  // alive: the player keeps it
  retarget();
  EXPECT_EQ(f.target, &lode[3]);
  EXPECT_EQ(player->target, &lode[3]);
  // The fighter's beams stop with the old target.
  f.beamfiring[7] = 1;
  lode[3]->hull = 0;
  addship(2, player->x + 700, player->y);
  retarget();
  EXPECT_EQ(f.target, &lode[4]);
  EXPECT_EQ(f.beamfiring[7], 0);
}

TEST_F(Retarget, AlwaysRetargetingClassesTakeTheNextShipWheneverTheirTimerIsOut) {
  struct Case {
    const char* name;
    const char* classname;
    int aitimer;
    std::vector<int> targets;  // after each of three calls
  };
  const Case cases[] = {
      {"SB at 0", "SB", 0, {3, 4, 1}},
      {"SB below 0", "SB", -5, {3, 4, 1}},
      {"the carrier class", "Quellox class BB-CC", 0, {3, 4, 1}},
      {"SB with time left", "SB", 1, {1, 1, 1}},
      {"any other class", "Fighter class DD-ES", 0, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    enemy->classname = c.classname;
    enemy->aitimer = c.aitimer;
    settarget(*enemy, 1);
    addship(1, player->x, player->y + 100);
    addship(1, player->x, player->y - 100);
    std::vector<int> got;
    for (int t = 0; t < 3; ++t) {
      retarget();
      got.push_back(enemy->targetindex);
      EXPECT_EQ(enemy->target, &lode[enemy->targetindex]);
    }
    EXPECT_EQ(got, c.targets);
  }
}

TEST_F(Retarget, AFarCandidateIsSteppedOverByTheAlwaysRetargetingClasses) {
  // Ship 3 is its living target; ship 5 is farther than the player, so
  // only the step over the far ship 4 reaches it.
  enemy->classname = "SB";
  addship(1, enemy->x, enemy->y - 250);
  addship(1, enemy->x + 7000, enemy->y);
  addship(1, enemy->x, enemy->y + 300);
  settarget(*enemy, 3);
  retarget();
  EXPECT_EQ(enemy->targetindex, 5);
}

TEST_F(Retarget, TheCloakFiringClassAlwaysHasTheNearestEnemy) {
  enemy->classname = "Morthessk class BB-WS";
  addship(1, enemy->x + 50, enemy->y);
  settarget(*enemy, 1);
  retarget();
  EXPECT_EQ(enemy->target, &lode[3]);
}

TEST_F(Retarget, NoShipSearchOnceASideHasNoShipsButFighterSearchesGoOn) {
  // The player's side has only a fighter left.
  Tlod& f = addfighter(*player, 2, 50);
  player->hull = 0;
  settarget(*enemy, 1);
  enemy->targetfighter = 0;
  Tlod& carrier = addship(2, player->x + 500, player->y);
  Tlod& theirs = addfighter(carrier, 1, 50);
  settarget(theirs, 1);
  theirs.targetfighter = 0;
  retarget();
  EXPECT_EQ(enemy->target, &player->fighters[2]);
  EXPECT_EQ(theirs.target, &player->fighters[2]);
  // Without the fighter the dead target stays.
  f.hull = 0;
  settarget(*enemy, 1);
  retarget();
  EXPECT_EQ(enemy->target, &lode[1]);
}

TEST_F(Retarget, ASearchThatFindsNoLivingEnemyGivesUpAndKeepsTheTarget) {
  // Flags that still count a ship on each side, with every enemy of both
  // searchers dead: each walk must end and leave its target as it was.
  Tlod& ally = addship(1, player->x, player->y + 9000);
  settarget(ally, 2);
  enemy->hull = 0;
  settarget(*player, 2);
  form.noenemyships = form.noplayerships = 0;
  form.noenemyfighters = form.noplayerfighters = 1;
  form.retargeting();
  EXPECT_EQ(player->target, &lode[2]);
  EXPECT_EQ(player->targetindex, 2);
  EXPECT_EQ(ally.target, &lode[2]);
  EXPECT_EQ(ally.targetindex, 2);
}

TEST_F(Retarget, AnEmptyOrDockedTargetSlotCountsAsDead) {
  Tlod& carrier = addship(2, player->x + 300, player->y);
  Tlod& f = addfighter(carrier, 1, 50);
  player->target = &carrier.fighters[1];
  player->targetindex = 3;
  f.docked = 1;
  carrier.fighterused[1] = 0;
  retarget();
  EXPECT_EQ(player->target, &lode[2]);
}

TEST_F(Retarget, ADeadCandidateIsSteppedOverBeforeTheFarTest) {
  // Ships 3 (the dead target) and 4 (far) are dead allies of the player:
  // the step over ship 4 lands on ship 5 before anything is far.
  Tlod& dead = addship(1, enemy->x, enemy->y + 100);
  dead.hull = 0;
  addship(1, enemy->x + 9000, enemy->y).hull = 0;
  addship(1, enemy->x, enemy->y + 1000);
  settarget(*enemy, 3);
  retarget();
  EXPECT_EQ(enemy->targetindex, 5);
  EXPECT_EQ(enemy->target, &lode[5]);
}

TEST_F(Retarget, ADeadShipOrFighterKeepsItsTarget) {
  // Ships 1 player, 2 enemy, 3 enemy, 4 dead ally, 5 ally: any search of
  // the dead searcher would end on ship 5 or ship 2.
  struct Case {
    const char* name;
    int who;  // 0 ship 2, 1 ship 2 of an always re-targeting class, 2 ship 3's fighter, 3 the player's fighter
    int target;
  };
  const Case cases[] = {
      {"a dead ship with a dead target", 0, 4},
      {"a dead ship of a class that always re-targets", 1, 1},
      {"a dead fighter of the enemy", 2, 4},
      {"a dead fighter of the player", 3, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Tlod& other = addship(2, enemy->x, enemy->y + 100);
    addship(1, player->x, player->y + 200).hull = 0;
    addship(1, player->x, player->y + 300);
    Tlod& s = c.who == 2 ? addfighter(other, 1, 0) : c.who == 3 ? addfighter(*player, 1, 0) : *enemy;
    if (c.who < 2) s.hull = 0;
    if (c.who == 3) addfighter(*player, 2, 50);  // the player's side still has fighters
    if (c.who == 1) {
      s.classname = "SB";
      s.aitimer = 0;
    }
    settarget(s, c.target);
    retarget();
    EXPECT_EQ(s.targetindex, c.target);
    EXPECT_EQ(s.target, &lode[c.target]);
  }
}

TEST_F(Retarget, AFighterWalkWrapsToTheFirstCarrierOfItsSide) {
  // Both ships are dead, each with a living fighter in slot 1, and every
  // walk starts after slot 1 of ship 2: the player's walk wraps to ship 2,
  // past its own bay; the others wrap to ship 1.
  Tlod& mine = addfighter(*player, 1, 50);
  Tlod& theirs = addfighter(*enemy, 1, 50);
  player->hull = enemy->hull = 0;
  Tlod* const searchers[] = {player, enemy, &theirs, &mine};
  for (Tlod* s : searchers) {
    settarget(*s, 2);
    s->targetfighter = 1;
  }
  retarget();
  EXPECT_EQ(player->target, &enemy->fighters[1]);
  EXPECT_EQ(enemy->target, &player->fighters[1]);
  EXPECT_EQ(theirs.target, &player->fighters[1]);
  // The player's fighter meets itself first and finds nothing this tick.
  EXPECT_EQ(mine.target, &lode[2]);
  EXPECT_EQ(mine.targetindex, 1);
  EXPECT_EQ(mine.targetfighter, 1);
}

TEST_F(Retarget, EverySearchStopsTheSearchersBeams) {
  struct Case {
    const char* name;
    std::function<Tlod&()> setup;  // returns the searcher
    bool stopped;
  };
  const Case cases[] = {
      {"the player's ship search",
       [this]() -> Tlod& {
         addship(2, player->x + 300, player->y);
         enemy->hull = 0;
         return *player;
       },
       true},
      {"the player's fighter search",
       [this]() -> Tlod& {
         addfighter(*enemy, 1, 50);
         enemy->hull = 0;
         return *player;
       },
       true},
      {"a live target: no search", [this]() -> Tlod& { return *player; }, false},
      {"the cloak-firing class every tick",
       [this]() -> Tlod& {
         enemy->classname = "Morthessk class BB-WS";
         settarget(*enemy, 1);
         return *enemy;
       },
       true},
      {"an always re-targeting class once the player's side has no ships",
       [this]() -> Tlod& {
         enemy->classname = "SB";
         enemy->aitimer = 0;
         player->hull = 0;
         return *enemy;
       },
       false},
      {"the player once the enemy has neither ships nor fighters",
       [this]() -> Tlod& {
         Tlod& carrier = addship(1, player->x, player->y + 300);
         addfighter(carrier, 1, 50);  // a used slot, of the player's side
         enemy->hull = 0;
         return *player;
       },
       false},
      {"an ally once the enemy has neither ships nor fighters",
       [this]() -> Tlod& {
         Tlod& ally = addship(1, player->x, player->y + 300);
         settarget(ally, 2);
         enemy->hull = 0;
         return ally;
       },
       false},
      {"the cloak-firing class once the player's side has no ships",
       [this]() -> Tlod& {
         enemy->classname = "Morthessk class BB-WS";
         player->hull = 0;
         settarget(*enemy, 1);
         return *enemy;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    Tlod& s = c.setup();
    s.beamfiring[3] = 1;
    retarget();
    EXPECT_EQ(s.beamfiring[3], c.stopped ? 0 : 1);
  }
}

TEST_F(RetargetBattle, TheLastEnemyShipsDeathTurnsThePlayerToItsFightersInTheSameTick) {
  // The flags of this very tick tell the player's search that no enemy ship
  // is left.
  BattleRunner& r = start({{0}, {1}, {}, 3});
  KeyScript keys = KeyScript::parse("1 RETURN");
  r.step(keys);
  r.step(keys);
  Tlod& carrier = *lode[2];
  carrier.aioff = 1;
  Tlod* f = new Tlod(0, 255, carrier.x + 30, carrier.y);
  f->side = 2;
  f->hull = 50;
  f->hullpct = 10;
  f->aioff = 1;
  placefighter(carrier, 1, f);
  carrier.fighterused[1] = 1;
  carrier.fightercapacity = std::max<uint8_t>(carrier.fightercapacity, 1);
  lode[1]->targetindex = 2;
  lode[1]->target = &lode[2];
  lode[1]->targetfighter = 0;
  r.step(keys);
  carrier.hull = 0;
  r.step(keys);
  EXPECT_EQ(lode[1]->target, &carrier.fighters[1]);
}
