// Display size, zoom keys and the dead player's view scroll.
#include <gtest/gtest.h>

#include "commandfixture.h"
#include "platform/surface.h"

// Shrinking the display moves the player to the new centre and shifts the enemy by the same
// amount, so the offset of 100 set up here must survive each change.
TEST_F(Commands, DisplayKeysSwitchTheSizeOnlyWhenItChanges) {
  drawinitialize(1024, 768);
  enemy->x = form.centerx + 100;
  tick({vk::f(2)});  // already 1024 x 768
  EXPECT_EQ(form.screenwidth, 1024);
  tick({vk::f(1)});
  EXPECT_EQ(form.screenwidth, 800);
  EXPECT_EQ(form.screenheight, 600);
  EXPECT_EQ(player->x, form.centerx);
  EXPECT_EQ(player->y, form.centery);
  EXPECT_EQ(enemy->x, form.centerx + 100);  // kept its place to the centre
  EXPECT_EQ(form.hvezdycount, 244);         // a star field for the new size
  // A second press at 800 must do nothing. If it shifted the ships again, the enemy would lose its
  // offset of 100.
  tick({vk::f(1)});
  EXPECT_EQ(form.screenwidth, 800);
  EXPECT_EQ(enemy->x, form.centerx + 100);
  tick({vk::f(2)});
  EXPECT_EQ(form.screenwidth, 1024);
  EXPECT_EQ(player->x, 512);
  EXPECT_EQ(form.hvezdycount, 400);
}

TEST_F(Commands, ZoomKeysHeldTogetherEndAtTheLastOneHandled) {
  struct Case {
    std::set<int> keys;
    int zoom;
  } cases[] = {{{vk::f(5), vk::f(6), vk::f(7)}, 4}, {{vk::f(6)}, 2}, {{vk::f(6)}, 2}, {{vk::f(5), vk::f(6)}, 2},
               {{vk::f(5)}, 1}};
  // The zoom carries over from row to row with no restart, so the repeated row for zoom 2 presses
  // the key when that zoom is already set.
  for (const Case& c : cases) {
    tick(c.keys);
    EXPECT_EQ(meritko, c.zoom);
    EXPECT_EQ(form.lastmeritko, c.zoom);
  }
  EXPECT_EQ(radarscale, 64);
}

TEST_F(Commands, AZoomKeyAtTheCurrentZoomRescalesNothing) {
  tick({vk::f(6)});
  enemy->x = form.centerx + 50;
  tick({vk::f(6)});
  EXPECT_EQ(enemy->x, form.centerx + 50);
  tick({vk::f(5)});
  // Going from zoom 2 to zoom 1 doubles distances from the centre, so 50 becomes 100.
  EXPECT_EQ(enemy->x, form.centerx + 100);
}

TEST_F(Commands, ArrowKeysScrollTheDeadPlayersView) {
  struct Case {
    std::set<int> keys;
    double dx, dy;
  } cases[] = {
      {{vk::UP}, 0, 10},   {{vk::RIGHT}, -10, 0},         {{vk::LEFT}, 10, 0},
      {{vk::DOWN}, 0, -10}, {{vk::UP, vk::RIGHT}, -17, 17}, {{vk::DOWN, vk::LEFT}, 17, -17},
      {{vk::UP, vk::LEFT}, 17, 17}, {{vk::DOWN, vk::RIGHT}, -17, -17},
  };
  player->hull = 0;
  for (const Case& c : cases) {
    // The scroll adds up over the rows, so each one measures from where the last left the enemy.
    // The world moves against the arrow, and a diagonal moves 17 on both axes.
    double x = enemy->x, y = enemy->y;
    tick(c.keys);
    EXPECT_EQ(enemy->x - x, c.dx);
    EXPECT_EQ(enemy->y - y, c.dy);
    EXPECT_EQ(player->x, form.centerx);
  }
  // No scroll on a frozen screen, and the living player's arrows are shields.
  form.frozen = 1;
  double x = enemy->x;
  tick({vk::RIGHT});
  EXPECT_EQ(enemy->x, x);
  form.frozen = 0;
  player->hull = 1000;
  tick({vk::RIGHT});
  EXPECT_EQ(enemy->x, x);
  EXPECT_EQ(player->shields[2], 500);
}
