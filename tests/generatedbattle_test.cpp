// Computer ships fight a seeded battle of the generated data on their own.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/form.h"
#include "app/runner.h"
#include "battle/lod.h"
#include "battle/shiparray.h"
#include "generateddata.h"
#include "platform/gamemath.h"

namespace {

using GeneratedBattle = GeneratedData;

struct Start {
  double x, y, hull, armour;
};

}  // namespace

// The player's ship stands still (no keys); its two escorts and the enemy
// carrier are flown by the AI. Type 1 carries interceptors.
TEST_F(GeneratedBattle, ACarrierLaunchesAndBothSidesTakeHits) {
  BattleRunner r({{2, 2, 2}, {1}, {}, 8});
  KeyScript keys = KeyScript::parse("1 RETURN");
  TForm1& form = r.form();
  Start start[5];
  for (int i = 1; i <= form.lodecount; ++i)
    start[i] = {lode[i]->x, lode[i]->y, lode[i]->hull, lode[i]->armour};
  int launched = 0;
  for (int t = 0; t < 1500; ++t) {
    r.step(keys);
    int used = 0;
    eachfighter(*lode[4], [&](Tlod&) { ++used; });
    launched = std::max(launched, used);
  }
  EXPECT_GE(launched, 2) << r.state();
  for (int i = 2; i <= 4; ++i)
    EXPECT_GT(pointdistance(start[i].x, start[i].y, lode[i]->x, lode[i]->y), 100) << "ship " << i << "\n" << r.state();
  auto lost = [&](int i) { return lode[i]->hull + lode[i]->armour < start[i].hull + start[i].armour; };
  EXPECT_TRUE(lost(2) || lost(3) || lost(1)) << r.state();
  EXPECT_TRUE(lost(4)) << r.state();
}
