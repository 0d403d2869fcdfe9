// The AI's warp states over many calls: spin-up timelines, the arrival sound,
// entering warp, the exits and the ship that warps out of the battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aifixture.h"
#include "combat/messagelog.h"
#include "platform/sound.h"

namespace {

// Runs the warp states 6, 7 and 8 call after call and checks when a ship sounds, accelerates,
// enters warp and leaves it. State 6 counts warpcountdown down under warpengaging, while 7 and 8
// share pursuitcountdown and pursuit, so a test has to set the pair that belongs to its state. The
// exits lead to state 3, to 5 or, from following, to 8. facing lines the ship up with the player
// and sets the same warpcourse, so a later change of heading comes from the state under test.
class AiWarp : public AiStates {
 protected:
  // The AI ship d to the right of the player's, pointing straight at it.
  void facing(double d) {
    ai->x = player->x + d;
    ai->y = player->y;
    ai->heading = 128;
    ai->warpcourse = 128;
  }
};

TEST_F(AiWarp, EachWarpStateSpinsUpSoundsAcceleratesAndEntersWarpOnItsCount) {
  struct Row {
    const char* name;
    int state, count;
    double warpspeed;
    const char* message;
  };
  const std::vector<Row> rows = {
      {"warp out", 6, 160, 40, "They have entered warp, course 128"},
      {"follow into warp", 7, 70, 50, "They are following us"},
      {"warp pursuit", 8, 110, 40, ""},
  };
  for (const Row& row : rows) {
    again();
    meritko = 2;
    soundclear();
    const int warpin = addsound("warpin");
    form.soundon = 1;
    facing(2000);
    player->atwarp = row.state == 7 ? 1 : 0;  // a target that warps is followed
    ai->warpx = Round(ai->x);
    ai->warpy = Round(ai->y + 10000);
    ai->aistate = row.state;
    ai->warpengaging = row.state == 6 ? 1 : 0;
    ai->pursuit = row.state == 6 ? 0 : 1;
    (row.state == 6 ? ai->warpcountdown : ai->pursuitcountdown) = row.count;
    // The pursuit warp holds maxspeed until it warps: with maxspeed 0 and
    // the speed cleared before each call, an acceleration shows as 1.
    ai->maxspeed = 0;
    std::vector<int> sounds, accelerations;
    int warpat = 0;
    double warpspeed = 0;
    std::string message;
    for (int n = 1; n <= row.count + 10; ++n) {
      const int played = soundplaying(warpin);
      const uint8_t wasatwarp = ai->atwarp;
      if (ai->atwarp == 0) ai->speed = 0;
      newmessage.clear();
      fly();
      if (soundplaying(warpin) > played) sounds.push_back(n);
      if (ai->speed == 1.0) accelerations.push_back(n);
      if (ai->atwarp == 1 && wasatwarp == 0) {
        warpat = n;
        warpspeed = ai->speed;
        message = newmessage;
      }
    }
    const int c = row.count;
    std::vector<int> last;  // on the warp call itself the warp speed replaces it
    for (int n = c - 19; n <= c - 2; ++n) last.push_back(n);
    // The count drops by one per call, so after call n it stands at c - n. The sound comes as it
    // reaches 60, acceleration runs below 20, and warp starts at 1. From 160 that is call 100,
    // calls 141 to 158 and call 159.
    EXPECT_EQ(sounds, std::vector<int>{c - 60}) << row.name;
    EXPECT_EQ(form.sounddistance, 4000) << row.name;
    EXPECT_EQ(accelerations, last) << row.name;
    EXPECT_EQ(warpat, c - 1) << row.name;
    EXPECT_EQ(message, row.message) << row.name;
    EXPECT_EQ(warpspeed, row.warpspeed) << row.name;
    EXPECT_EQ(ai->arrival, 80) << row.name;
    EXPECT_EQ(ai->aistate, row.state) << row.name;
  }
}

// The distance is multiplied by the zoom before it is rounded: 3000.5 at zoom 2 makes 6001 and
// becomes 8000, while rounding first would give 3000 and then 6000. A result of 6000.5 rounds to
// the even 6000 and passes.
TEST_F(AiWarp, TheArrivalSoundIsQuieterWithDistanceAndZoomAndFarOffQuieterStill) {
  struct Row {
    const char* name;
    int z;
    double distance;
    int sounddistance;
  };
  const std::vector<Row> rows = {
      {"near", 1, 200, 200},
      {"zoomed out", 4, 200, 800},
      {"6000 still counts", 2, 3000, 6000},
      {"over 6000 becomes 8000", 2, 3000.5, 8000},
      {"rounded half to even before the test", 1, 6000.5, 6000},
  };
  const int warpin = addsound("warpin");
  for (const Row& row : rows) {
    for (int state : {6, 7, 8}) {
      meritko = static_cast<uint8_t>(row.z);
      form.soundon = 1;
      form.sounddistance = -1;
      ai->x = player->x + row.distance;
      ai->aistate = state;
      ai->atwarp = 0;
      // The call takes the count from 61 to 60, the value at which the sound starts. Both counters
      // are set, since states 7 and 8 use the other one.
      ai->warpcountdown = ai->pursuitcountdown = 61;
      const int before = soundplaying(warpin);
      fly();
      EXPECT_EQ(form.sounddistance, row.sounddistance) << row.name << " state " << state;
      EXPECT_EQ(soundplaying(warpin), before + 1) << row.name << " state " << state;
    }
  }
  // Silent with sound off, and on a ship too damaged to warp.
  meritko = 1;
  for (bool soundoff : {true, false}) {
    form.soundon = soundoff ? 0 : 1;
    sethull(*ai, soundoff ? 100 : 10);
    form.sounddistance = -1;
    ai->aistate = 6;
    ai->warpcountdown = 61;
    fly();
    EXPECT_EQ(form.sounddistance, -1);
  }
}

TEST_F(AiWarp, AWarpOutOnAScriptedCourseComparesBytesAndMayStopShortOfIt) {
  // From 250 down the long way to 7, where a turn rate of 4 settles at 10.
  ai->aistate = 6;
  ai->aifixed = 1;
  ai->warpengaging = 1;
  ai->warpcountdown = 160;
  ai->warpcourse = 7;
  ai->heading = 250;
  // Comparing the bytes finds 250 above 7 and turns down, although going up through 0 would be 13
  // units. 60 turns of 4 lead to 10, and the remaining 3 are less than one turn, so the heading
  // holds there until warp at call 159.
  for (int n = 1; n <= 159; ++n) fly();
  EXPECT_EQ(ai->atwarp, 1);
  EXPECT_EQ(ai->warpcourse, 10);
  EXPECT_EQ(newmessage, "They have entered warp, course 10");
  EXPECT_EQ(ai->hitbearing, -240);  // the flash turned with every turn
}

TEST_F(AiWarp, AWarpOutTurnsAwayUntilThreeCallsAreLeftAndADestroyedShipStopsDead) {
  struct Row {
    int countdown;
    uint8_t heading;
  };
  // The player lies at 28 off the bow: the ship turns left, away from it.
  for (const Row& row : std::vector<Row>{{5, 96}, {4, 100}}) {
    again();
    facing(2000);
    ai->heading = 100;
    ai->aistate = 6;
    ai->warpengaging = 1;
    // The call counts first: 5 becomes 4 and the ship still turns, 4 becomes 3 and it holds the
    // heading it will warp on.
    ai->warpcountdown = row.countdown;
    fly();
    EXPECT_EQ(ai->heading, row.heading) << "countdown " << row.countdown;
  }
  // Destroyed at warp: no crippled spin-down, it stops where it is.
  again();
  facing(2000);
  ai->aistate = 6;
  ai->atwarp = ai->warpengaging = 1;
  ai->speed = 40;
  // A living but crippled ship would lose speed by 1 per call; with hull 0 the 40 goes in a single
  // call and the heading is left alone.
  ai->hull = 0;
  fly();
  EXPECT_EQ(ai->atwarp, 0);
  EXPECT_EQ(ai->speed, 0);
  EXPECT_EQ(ai->heading, 128);
}

TEST_F(AiWarp, OnlyThePlayerIsToldThatItIsFollowed) {
  facing(2000);
  Tlod& ally = addship(1, player->x - 1000, player->y);  // dead ahead of the AI ship
  ally.atwarp = 1;
  ai->target = &lode[3];
  ai->aistate = 7;
  ai->pursuit = 1;
  // The next call brings the count to 1, so the ship warps at once. The same entry behind the
  // player gives "They are following us", so the empty message below comes from the target being
  // an ally.
  ai->pursuitcountdown = 2;
  fly();
  EXPECT_EQ(ai->atwarp, 1);
  EXPECT_EQ(newmessage, "");
}

TEST_F(AiWarp, AShipThatWarpsOutIsLostPast50000OverZoomAndOnlyAnEnemyEscapes) {
  struct Row {
    const char* name;
    uint8_t side;
    double distance;
    bool lost;
    uint8_t enemyescaped;
  };
  const std::vector<Row> rows = {
      {"enemy at exactly 50000/z", 2, 25000, false, 0},
      {"enemy past it", 2, 25000.5, true, 1},
      {"an ally ordered out", 1, 25000.5, true, 0},
  };
  for (const Row& row : rows) {
    for (bool atwarp : {true, false}) {  // also at once, before any spin-up
      again();
      meritko = 2;
      ai->side = row.side;
      ai->x = player->x + row.distance;
      ai->aistate = 6;
      ai->warpengaging = 1;
      ai->atwarp = atwarp ? 1 : 0;
      // Past the limit the ship is gone on the first call even with the full 160 still to count,
      // so escape does not depend on reaching warp.
      ai->warpcountdown = atwarp ? 0 : 160;
      fly();
      const std::string name = std::string(row.name) + (atwarp ? " at warp" : " at once");
      EXPECT_EQ(ai->aistate, row.lost ? 5 : 6) << name;
      EXPECT_EQ(ai->escaped, row.lost ? 1 : 0) << name;
      EXPECT_EQ(form.enemyescaped, row.enemyescaped) << name;
      EXPECT_EQ(newmessage, row.lost ? "We have lost them." : "") << name;
      if (row.lost) {
        EXPECT_EQ(ai->aitimer, 10000) << name;
        EXPECT_EQ(ai->atwarp + ai->warpengaging, 0) << name;
      } else if (atwarp) {
        EXPECT_EQ(ai->speed, 40) << name;  // warp speed held
      }
    }
  }
}

TEST_F(AiWarp, AShipTooDamagedToHoldWarpSpinsDownToTheStrongestShield) {
  struct Row {
    const char* name;
    int state;
    double hull;
    uint8_t enginedamage;
    bool drifts;
    uint8_t zoom = 1;
  };
  // The warp-out drifts from 10 %; the chases only below it.
  const std::vector<Row> rows = {
      {"warp out at 10 %", 6, 10, 1, true},  {"warp out, engines gone", 6, 100, 4, true},
      {"warp out whole", 6, 100, 1, false},  {"follow at 10 %", 7, 10, 1, false},
      {"follow at 9 %", 7, 9, 1, true},      {"follow, engines gone", 7, 100, 4, true},
      {"pursuit at 10 %", 8, 10, 1, false},  {"pursuit at 9 %", 8, 9, 1, true},
      {"warp out at zoom 2", 6, 10, 1, true, 2}, {"pursuit at zoom 2", 8, 9, 1, true, 2},
  };
  for (const Row& row : rows) {
    again();
    facing(2000);
    player->atwarp = 1;
    sethull(*ai, row.hull);
    ai->enginedamage = row.enginedamage;
    ai->warpx = Round(ai->x);
    ai->warpy = Round(ai->y + 10000);
    ai->aistate = row.state;
    ai->atwarp = ai->warpengaging = ai->pursuit = 1;
    ai->speed = 3;
    meritko = row.zoom;
    fly();
    if (!row.drifts) {
      EXPECT_EQ(ai->heading, 128) << row.name;
      continue;
    }
    EXPECT_EQ(ai->heading, 130) << row.name;
    EXPECT_EQ(ai->hitbearing, 0) << row.name;
    EXPECT_EQ(ai->speed, 3 - 1.0 / row.zoom) << row.name;  // 1 / z slower a call
    ai->speed = 0.4;
    fly();
    meritko = 1;
    EXPECT_EQ(ai->speed, 0) << row.name;
    EXPECT_EQ(ai->atwarp, 0) << row.name;
    EXPECT_EQ(ai->aistate, 3) << row.name;
    EXPECT_EQ(ai->aitimer, 300) << row.name;
    EXPECT_EQ(row.state == 6 ? ai->warpengaging : ai->pursuit, 0) << row.name;
    EXPECT_EQ(row.state == 6 ? ai->pursuit : ai->warpengaging, 1) << row.name;
  }
}

TEST_F(AiWarp, FollowingIntoWarpEndsWithTheTargetOrChasesItWhenItTurns) {
  struct Row {
    const char* name;
    double distance;
    uint8_t heading, targetatwarp;
    double targethull;
    const char* classname;
    int state, timer;
    double speed;
    uint8_t pursuit;
  };
  const std::vector<Row> rows = {
      {"target ahead at warp", 2000, 128, 1, 1000, "", 7, 10000, 50, 1},
      {"target at 32 is still ahead", 2000, 96, 1, 1000, "", 7, 10000, 50, 1},
      {"near it: its real pace", 400, 128, 1, 1000, "", 7, 10000, 3, 1},
      {"at 1000/z exactly: the pace stands", 500, 128, 1, 1000, "", 7, 10000, 0, 1},
      {"target out of warp", 2000, 128, 0, 1000, "", 3, 150, 6, 0},
      {"target dead: the chase flag stays", 2000, 128, 1, 0, "", 3, 150, 6, 1},
      {"target turned: pursuit warp", 2000, 192, 1, 1000, "", 8, 10000, 6, 1},
      {"turned inside 40000/z", 19999, 192, 1, 1000, "", 8, 10000, 6, 1},
      {"turned at 40000/z", 20000, 192, 1, 1000, "", 3, 150, 6, 0},
      {"turned, a transport", 2000, 192, 1, 1000, "TR", 3, 150, 6, 0},
  };
  for (const Row& row : rows) {
    again();
    meritko = 2;
    facing(row.distance);
    ai->heading = ai->warpcourse = row.heading;
    ai->classname = row.classname;
    ai->aistate = 7;
    ai->atwarp = ai->pursuit = 1;
    player->atwarp = row.targetatwarp;
    player->hull = row.targethull;
    player->speed = 6;
    player->enginedamage = 2;
    fly();
    EXPECT_EQ(ai->aistate, row.state) << row.name;
    EXPECT_EQ(ai->aitimer, row.timer) << row.name;
    EXPECT_EQ(ai->speed, row.speed) << row.name;
    EXPECT_EQ(ai->pursuit, row.pursuit) << row.name;
    if (row.state == 3) {
      EXPECT_EQ(ai->atwarp, 0) << row.name;
    }
    if (row.state == 8 && row.distance == 2000) {
      // The new chase starts in the same call: course to where the target
      // was, a fresh count of 70 already counted once.
      EXPECT_EQ(ai->warpcourse, 128) << row.name;
      EXPECT_EQ(ai->pursuitcountdown, 69) << row.name;
      EXPECT_EQ(ai->warpx, Round(player->x)) << row.name;
      EXPECT_EQ(ai->warpy, Round(player->y)) << row.name;
      EXPECT_EQ(ai->atwarp, 0) << row.name;
      EXPECT_EQ(ai->heading, 188) << row.name;
    }
  }
}

TEST_F(AiWarp, AShipAtTenPointThreePerCentHullStillTakesUpThePursuitWarp) {
  // Rounded it is 10, but the chase asks for the real per cent above 10.
  facing(2000);
  sethull(*ai, 10.3);
  ai->heading = ai->warpcourse = 192;
  ai->aistate = 7;
  ai->atwarp = ai->pursuit = 1;
  player->atwarp = 1;
  fly();
  EXPECT_EQ(ai->aistate, 8);
}

TEST_F(AiWarp, APursuitWarpDropsOutNearTheTargetOrTheWarpPointOrWhenTooFar) {
  struct Row {
    const char* name;
    int z;
    double distance, topoint;
    uint8_t targetatwarp;
    double targethull;
    int state, timer;
  };
  const std::vector<Row> rows = {
      {"far from both", 1, 2000, 5000, 0, 1000, 8, 10000},
      {"near the target", 1, 499, 5000, 0, 1000, 3, 100},
      {"near the target, zoomed", 2, 249, 5000, 0, 1000, 3, 100},
      {"not near enough, zoomed", 2, 251, 5000, 0, 1000, 8, 10000},
      {"near the warp point, target out of warp", 1, 2000, 2499, 0, 1000, 3, 100},
      {"warp point at 2499, target at warp", 1, 2000, 2499, 1, 1000, 8, 10000},
      {"warp point at 499, target at warp", 1, 2000, 499, 1, 1000, 3, 100},
      {"target too far", 1, 30001, 5000, 1, 1000, 3, 150},
      {"target at 30000", 1, 30000, 5000, 1, 1000, 8, 10000},
      {"target too far, zoomed", 2, 15001, 5000, 1, 1000, 3, 150},
      {"target not too far, zoomed", 2, 14999, 5000, 1, 1000, 8, 10000},
      {"target dead", 1, 2000, 5000, 0, 0, 3, 150},
  };
  for (const Row& row : rows) {
    again();
    meritko = static_cast<uint8_t>(row.z);
    facing(row.distance);
    ai->warpx = Round(ai->x);
    ai->warpy = Round(ai->y + row.topoint);
    ai->aistate = 8;
    ai->atwarp = ai->pursuit = 1;
    player->atwarp = row.targetatwarp;
    player->hull = row.targethull;
    fly();
    EXPECT_EQ(ai->aistate, row.state) << row.name;
    EXPECT_EQ(ai->aitimer, row.timer) << row.name;
    if (row.state == 3) {
      EXPECT_EQ(ai->atwarp + ai->pursuit, 0) << row.name;
      EXPECT_EQ(ai->speed, 6) << row.name;
    }
  }
}

TEST_F(AiWarp, TheWarpChasesTurnToTheirCourseWithoutTheHitFlash) {
  struct Row {
    const char* name;
    int state;
    uint8_t turnrate, heading, course;
    int calls;
    uint8_t result;
  };
  const std::vector<Row> rows = {
      {"follow: no wrap-around, the long way up", 7, 4, 10, 250, 5, 30},
      {"follow: snaps within the turn rate", 7, 4, 0, 6, 2, 6},
      {"follow: snaps at a high rate", 7, 6, 100, 105, 1, 105},
      {"follow: a full turn off does not snap", 7, 4, 10, 18, 1, 14},
      {"follow: down", 7, 4, 30, 10, 1, 26},
      {"pursuit: straight on", 8, 4, 0, 40, 10, 40},
      {"pursuit: the shorter way through 0", 8, 4, 10, 250, 3, 250},
      {"pursuit: half round turns up", 8, 4, 0, 128, 1, 4},
      {"pursuit: snaps below 4", 8, 6, 0, 3, 1, 3},
      {"pursuit: rate 6 cancels 5 short", 8, 6, 0, 5, 20, 0},
      {"pursuit: rate 8 stays 5 off", 8, 8, 100, 113, 20, 108},
  };
  for (const Row& row : rows) {
    again();
    ai->target = nullptr;
    ai->turnrate = row.turnrate;
    ai->heading = row.heading;
    ai->warpcourse = row.course;
    ai->aistate = row.state;
    ai->speed = 1;
    for (int n = 0; n < row.calls; ++n) fly();
    EXPECT_EQ(ai->heading, row.result) << row.name;
    EXPECT_EQ(ai->hitbearing, 0) << row.name;
    // Out of warp the pursuit holds its top speed; the follow leaves it.
    EXPECT_EQ(ai->speed, row.state == 8 ? ai->maxspeed : 1) << row.name;
  }
}

}  // namespace
