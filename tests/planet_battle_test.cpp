// A planet in the player's path, through the frame loop on the generated data.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/runner.h"
#include "battle/lod.h"
#include "combat/messagelog.h"
#include "generateddata.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

using PlanetBattle = GeneratedData;

}  // namespace

TEST_F(PlanetBattle, ThePlayerSeesTheWarningCircleAndHearsTheWarning) {
  BattleRunner r({{2}, {1}, {}, 7, false, 0, 1});
  TForm1& form = r.form();
  KeyScript keys = KeyScript::parse("1 RETURN");
  r.step(keys);
  // One planet ahead of the player, its pictures loaded as a battle file would.
  form.smazmlhoviny();
  form.clearmapobjects();
  Tlod& p = *lode[1];
  const int kind = 7;
  form.mlhovinycount = 1;
  form.mlhovinylist[1] = kind;
  form.mlhovinypresent[kind] = 1;
  form.mlhovinyx[kind] = p.x + 700 * bytecos(p.heading);
  form.mlhovinyy[kind] = p.y + 700 * bytesin(p.heading);
  form.serad_a_nactimlhoviny();
  for (int i = 2; i <= form.lodecount; ++i) lode[i]->aioff = 1;
  for (int t = 0; t < 3; ++t) r.step(keys);
  EXPECT_EQ(p.collision, 1);
  EXPECT_EQ(message1, "WE ARE ON COLLISION COURSE WITH THIS PLANET, SIR!");
  EXPECT_GT(p.hull, 0);
  // The circle's near side, clear of the planet's picture.
  const int far = Round(form.mlhovinyx[kind] - 512 * bytecos(p.heading));
  const int fary = Round(form.mlhovinyy[kind] - 512 * bytesin(p.heading));
  int red = 0;
  for (int y = std::max(fary - 3, 0); y <= std::min(fary + 3, surfaceheight() - 1); ++y)
    for (int x = std::max(far - 3, 0); x <= std::min(far + 3, surfacewidth() - 1); ++x)
      red += from565(surfacepixels()[y * surfacewidth() + x]) == 255;
  EXPECT_GT(red, 0);
}
