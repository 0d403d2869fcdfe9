// The nearest-enemy search: the ranks of the sorted distances and its bound.
#include <gtest/gtest.h>

#include "battle/lod.h"
#include "commandfixture.h"

namespace {

class NearestEnemy : public Commands {
 protected:
  // The searcher is the player (side 1); the fixture's enemy is ship 2.
  void settarget(int index) {
    player->targetindex = static_cast<uint8_t>(index);
    player->target = &lode[index];
  }
};

}  // namespace

TEST_F(NearestEnemy, TheNearestLivingEnemyBecomesTheTarget) {
  addship(2, player->x + 100, player->y);  // 3: nearer than ship 2
  settarget(2);
  form.nejblizsinepritel(*player);
  EXPECT_EQ(player->targetindex, 3);
  EXPECT_EQ(player->target, &lode[3]);
}

TEST_F(NearestEnemy, OfTwoEnemiesAtOneRoundedDistanceTheLaterIsTaken) {
  addship(2, player->x, player->y + 200.4);  // 3: rounds to 200 too
  addship(2, player->x, player->y - 400);
  settarget(4);
  form.nejblizsinepritel(*player);
  EXPECT_EQ(player->targetindex, 3);
}

TEST_F(NearestEnemy, ANearerFriendEndsTheWalkOnTheTargetItHad) {
  addship(1, player->x + 50, player->y);   // 3: the nearest ship
  addship(2, player->x + 900, player->y);  // 4: farther than ship 2
  settarget(4);
  form.nejblizsinepritel(*player);
  EXPECT_EQ(player->targetindex, 4);
}

TEST_F(NearestEnemy, AFighterStartsFromItsSecondNearestShip) {
  Tlod f(0, 255, enemy->x - 20, enemy->y);
  f.side = 1;
  addship(2, f.x + 100, f.y);  // 3
  f.targetindex = 1;
  form.nejblizsinepritel(f);
  // Ship 2 is the nearest, but rank 1 is taken to be the searcher itself.
  EXPECT_EQ(f.targetindex, 3);
  EXPECT_EQ(f.target, &lode[3]);
}

TEST_F(NearestEnemy, AWalkThatCannotLandOnALivingEnemyKeepsTheTarget) {
  // A dead enemy later in the array at the same distance hides ship 2.
  Tlod& wreck = addship(2, player->x - 200, player->y);
  wreck.hull = 0;
  Tlod& ally = addship(1, player->x, player->y + 500);
  settarget(4);
  form.nejblizsinepritel(*player);
  EXPECT_EQ(player->targetindex, 4);
  EXPECT_EQ(player->target, &lode[4]);
  EXPECT_EQ(&ally, lode[4]);
}

TEST_F(NearestEnemy, AFightersWalkWrapsPastItsNearestShip) {
  // Ship 2 is the fighter's nearest and its only living enemy; the walk
  // wraps to rank 2 again, never to rank 1, and gives up.
  Tlod f(0, 255, enemy->x - 20, enemy->y);
  f.side = 1;
  addship(2, f.x - 1000, f.y).hull = 0;  // 3
  f.targetindex = 3;
  f.target = &lode[3];
  form.nejblizsinepritel(f);
  EXPECT_EQ(f.targetindex, 3);
  EXPECT_EQ(f.target, &lode[3]);
}
