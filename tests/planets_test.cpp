// Planets: the line of fire, the collision course, the crash and the
// player's warning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/lod.h"
#include "combat/messagelog.h"
#include "commandfixture.h"
#include "platform/imagelist.h"
#include "platform/surface.h"

namespace {

constexpr int planet = 7;
const std::string warning = "WE ARE ON COLLISION COURSE WITH THIS PLANET, SIR!";

class Planets : public Commands {
 protected:
  void SetUp() override {
    Commands::SetUp();
    drawinitialize(1024, 768);
    surfacefill(0);
    surfacecanvas() = TCanvas{};
    form.clearmapobjects();
  }
  void place(double x, double y, int kind = planet) {
    form.mlhovinypresent[kind] = 1;
    form.mlhovinyx[kind] = x;
    form.mlhovinyy[kind] = y;
  }
  // The planet's three pictures, plain green squares, in the list.
  void picture(int side) {
    form.mlhovinycount = 1;
    form.mlhovinylist[1] = planet;
    form.effectslevel = 1;
    for (int z = 0; z < 3; ++z) {
      TPicture p;
      p.width = p.height = side;
      p.pixels.assign(side * side, to565(rgbcolor(0, 255, 0)));
      p.black.assign(side * side, 0);
      form.ImageListNebulae.add().Picture = p;
    }
    imagerestore(form.ImageListNebulae);
    form.mlhovinyimages = 3;
  }
  void TearDown() override {
    form.smazmlhoviny();
    Commands::TearDown();
  }
  static bool green(int x, int y) { return from565(surfacepixels()[y * surfacewidth() + x]) == rgbcolor(0, 255, 0); }
  static int redpixels() {
    int n = 0;
    for (int i = 0; i < surfacewidth() * surfaceheight(); ++i) n += from565(surfacepixels()[i]) == 255;
    return n;
  }
  // A fighter of the player's, still where it left the bay.
  Tlod& launchedfighter() {
    Tlod* f = new Tlod(0, 255, player->x, player->y);
    f->side = 1;
    f->hull = 100;
    f->name = "Wasp";
    placefighter(*player, 1, f);
    player->fighterused[1] = 1;
    return *f;
  }
};

}  // namespace

TEST_F(Planets, APlanetOnTheLineOfFireBlocksWithinItsRadius) {
  struct Case {
    const char* name;
    int zoom;
    double range, offset;
    bool blocked;
  };
  const Case cases[] = {
      {"zoom 1 exactly 512 off the line", 1, 800, 512, true},
      {"zoom 1 at 513", 1, 800, 513, false},
      {"zoom 2 exactly 256", 2, 800, 256, true},
      {"zoom 2 at 257", 2, 800, 257, false},
      {"zoom 4 exactly 128", 4, 800, 128, true},
      {"zoom 4 at 129", 4, 800, 129, false},
      {"on the line, target at the range limit", 4, 1000, 0, false},
      {"on the line, target just inside", 4, 999, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meritko = static_cast<uint8_t>(c.zoom);
    enemy->x = player->x - c.range;
    enemy->target = &lode[1];
    place(enemy->x + 100, enemy->y + c.offset);
    form.checkplanets(*enemy);
    EXPECT_EQ(enemy->bearing, 0);
    EXPECT_EQ(enemy->blocked, c.blocked ? 1 : 0);
  }
}

TEST_F(Planets, TheLookAheadReachesTenPixelsAStepForAHundredStepsOverTheZoom) {
  struct Case {
    const char* name;
    int zoom;
    double reach;  // the last look-ahead point plus the danger radius
  };
  const Case cases[] = {
      {"zoom 1: 101 steps", 1, 1010 + 512 + 10},
      {"zoom 2: 51 steps", 2, 510 + 256 + 10},
      {"zoom 4: 26 steps", 4, 260 + 128 + 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meritko = static_cast<uint8_t>(c.zoom);
    enemy->radius = 10;
    enemy->course = 64;  // straight down
    for (double extra : {0.0, 1.0}) {
      place(enemy->x, enemy->y + c.reach + extra);
      enemy->planetx = enemy->planety = 0;
      form.checkplanets(*enemy);
      EXPECT_EQ(enemy->collision, extra == 0 ? 1 : 0) << extra;
      EXPECT_EQ(enemy->planety, extra == 0 ? Round(enemy->y + c.reach) : 0);
      EXPECT_GT(enemy->hull, 0);
    }
  }
}

TEST_F(Planets, AtWarpNoCollisionTestOrCrashHappens) {
  enemy->atwarp = 1;
  enemy->collision = 1;
  enemy->planetx = 77;
  place(enemy->x + 2000, enemy->y);
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->collision, 1);
  EXPECT_EQ(enemy->planetx, 77);
  place(enemy->x, enemy->y);
  form.checkplanets(*enemy);
  EXPECT_GT(enemy->hull, 0);
  enemy->atwarp = 0;
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->hull, 0);
}

TEST_F(Planets, AShipInsideTheCrashRadiusIsDestroyed) {
  struct Case {
    const char* name;
    int who;  // 0 the enemy, 1 the player, 2 the player's fighter at the player's spot
    int zoom;
    double distance;
    int arrival;
    bool destroyed, reported;
  };
  const Case cases[] = {
      {"just out of warp, exactly at the radius", 0, 1, 392 + 20, 5, true, true},
      {"just beyond the radius", 0, 1, 392 + 21, 5, false, false},
      {"zoom 2 radius", 0, 2, 196 + 20, 5, true, true},
      {"no arrival: no report", 0, 1, 100, 0, true, false},
      {"the player gets no report", 1, 1, 100, 5, true, false},
      {"the player's fighter is not the player", 2, 1, 100, 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    form.clearmapobjects();
    meritko = static_cast<uint8_t>(c.zoom);
    Tlod& s = c.who == 0 ? *enemy : c.who == 1 ? *player : launchedfighter();
    s.name = c.who == 0 ? "Raptor" : s.name;
    s.radius = 20;
    s.arrival = c.arrival;
    s.course = 0;
    place(s.x - c.distance, s.y);  // behind it: no collision course
    const std::string report =
        "Sir! " + s.name + " came out off hyperspace too close to the planet and WAS DESTROYED!";
    message2 = report;  // only the newest line keeps a report out
    form.checkplanets(s);
    EXPECT_EQ(s.hull <= 0, c.destroyed);
    EXPECT_EQ(newmessage == report, c.reported) << newmessage;
  }
}

TEST_F(Planets, ThePlayerIsWarnedOfACollisionCourseAndToldWhenItIsAvoided) {
  for (int hud : {1, 3}) {
    SCOPED_TRACE(hud);
    restart();
    form.clearmapobjects();
    surfacefill(0);
    form.hudmode = static_cast<uint8_t>(hud);
    place(player->x + 400, player->y);
    picture(40);
    form.checkplanets(*player);
    EXPECT_EQ(player->collision, 1);
    EXPECT_TRUE(green(Round(player->x) + 400, Round(player->y)));  // drawn again over the line
    EXPECT_EQ(newmessage, warning);
    if (hud == 3)
      EXPECT_EQ(redpixels(), 0);
    else
      EXPECT_GT(redpixels(), 500);
    form.smazmlhoviny();
    advancemessages();
    newmessage.clear();
    form.checkplanets(*player);
    EXPECT_EQ(newmessage, "");  // the warning is already showing
    place(player->x - 1000, player->y);  // left behind
    form.checkplanets(*player);
    EXPECT_EQ(player->collision, 0);
    EXPECT_EQ(newmessage, "Collision avoided...");
    advancemessages();
    newmessage.clear();
    form.checkplanets(*player);
    EXPECT_EQ(newmessage, "") << "told once, while the warning was the newest line";
  }
}

TEST_F(Planets, TheCircleAndCourseLineAreRedAndFollowTheZoom) {
  meritko = 2;
  place(player->x + 300, player->y);
  form.checkplanets(*player);
  auto red = [](int x, int y) { return from565(surfacepixels()[y * surfacewidth() + x]) == 255; };
  const int kx = Round(player->x + 300), ky = Round(player->y);
  EXPECT_TRUE(red(kx, ky - 256) || red(kx, ky - 255));  // the top of the circle
  EXPECT_FALSE(red(kx, ky - 270));
  EXPECT_TRUE(red(Round(player->x) + 10, ky));    // the first course point
  EXPECT_TRUE(red(Round(player->x) + 510, ky));   // the last of 51
  EXPECT_FALSE(red(Round(player->x) + 515, ky));  // between the points
}

TEST_F(Planets, ThePlayersFighterAtThePlayersSpotIsNotWarned) {
  Tlod& f = launchedfighter();
  place(f.x + 600, f.y);
  form.checkplanets(f);
  EXPECT_EQ(f.collision, 1);
  EXPECT_EQ(newmessage, "");
  EXPECT_EQ(redpixels(), 0);
}

TEST_F(Planets, BearingIsZeroAtTheTargetsPositionAndNoTargetBlocksNothing) {
  enemy->x = player->x;
  enemy->y = player->y;
  enemy->target = &lode[1];
  enemy->bearing = 77;
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->bearing, 0);
  // An empty slot: the old bearing stays and nothing is blocked.
  enemy->bearing = 77;
  enemy->blocked = 1;
  Tlod* none = nullptr;
  enemy->target = &none;
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->bearing, 77);
  EXPECT_EQ(enemy->blocked, 0);
}

TEST_F(Planets, TheBearingIsTheArcCosineBearingRounded) {
  // Angles where the arc-sine bearing would round the other way.
  for (double want : {63.49, 191.49, 30.49}) {
    SCOPED_TRACE(want);
    const double a = want * std::acos(-1.0) / 128;
    enemy->x = player->x - std::cos(a) * 1000;
    enemy->y = player->y - std::sin(a) * 1000;
    enemy->target = &lode[1];
    form.checkplanets(*enemy);
    EXPECT_EQ(enemy->bearing, Round(want));
  }
}

TEST_F(Planets, TheMarchEndsPastATargetTheRoundedBearingMisses) {
  // Just under half a unit off the bearing the march reads: 3000 pixels out
  // it passes the target 36 pixels aside, outside the 25 that count as there.
  const double a = 0.49 * 2 * 3.14159265358979 / 256;
  enemy->x = player->x - 3000 * std::cos(a);
  enemy->y = player->y - 3000 * std::sin(a);
  enemy->target = &lode[1];
  place(enemy->x + 3600, enemy->y);  // on the marched line, beyond the target
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->bearing, 0);
  EXPECT_EQ(enemy->blocked, 0);
  place(enemy->x + 3000, enemy->y + 400);  // beside the target
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->blocked, 1);
}

TEST_F(Planets, TheMarchStopsWithinTheTargetsRadiusOfIt) {
  // The target 800 ahead with radius 75: the march stops 100 short of it at
  // zoom 1 (its 70th point), 87.5 short at zoom 2 (its 72nd), so a planet
  // just beyond the target blocks only from within reach of that point.
  struct Case {
    const char* name;
    int zoom;
    double planet;  // ahead of the firing ship
    bool blocked;
  };
  const Case cases[] = {
      {"zoom 1, 512 past the last point", 1, 700 + 512, true},
      {"zoom 1, 513 past it", 1, 700 + 513, false},
      {"zoom 2, 256 past the last point", 2, 720 + 256, true},
      {"zoom 2, 257 past it", 2, 720 + 257, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    meritko = static_cast<uint8_t>(c.zoom);
    player->radius = 75;
    enemy->x = player->x - 800;
    enemy->y = player->y;
    enemy->target = &lode[1];
    place(enemy->x + c.planet, enemy->y);
    form.checkplanets(*enemy);
    EXPECT_EQ(enemy->bearing, 0);
    EXPECT_EQ(enemy->blocked, c.blocked ? 1 : 0);
  }
}

TEST_F(Planets, ANebulaOnTheCourseIsNoCollisionWithAPlanetNearby) {
  // The planet stands well off the course (behind the ship), the nebula on it.
  enemy->course = 0;
  place(enemy->x - 1200, enemy->y, planet);
  place(enemy->x + 400, enemy->y, 5);
  form.checkplanets(*enemy);
  EXPECT_EQ(enemy->collision, 0);
}

TEST_F(Planets, OnlyPresentSolidKindsBlockAndAtWarpToo) {
  struct Case {
    const char* name;
    int kind;
    bool present, atwarp, blocked;
  };
  const Case cases[] = {
      {"the first solid kind", 6, true, false, true},
      {"the last solid kind", 17, true, false, true},
      {"a solid kind at warp", 12, true, true, true},
      {"a nebula before the solid kinds", 5, true, false, false},
      {"the first kind between them", 10, true, false, false},
      {"the second kind between them", 11, true, false, false},
      {"the kind after them", 18, true, false, false},
      {"a solid kind not present", 7, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    form.clearmapobjects();
    enemy->x = player->x - 800;
    enemy->target = &lode[1];
    enemy->atwarp = c.atwarp ? 1 : 0;
    place(enemy->x + 400, enemy->y, c.kind);
    form.mlhovinypresent[c.kind] = c.present ? 1 : 0;
    form.checkplanets(*enemy);
    EXPECT_EQ(enemy->blocked, c.blocked ? 1 : 0);
    // The planet lies on its course too; at warp the course is not looked at.
    if (!c.atwarp) {
      EXPECT_EQ(enemy->collision, c.blocked ? 1 : 0);
    }
  }
}
