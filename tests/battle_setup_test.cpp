/*
 * Builds battles from short fleet lists and checks what the set-up leaves behind: places, targets,
 * per-ship numbers, pictures, refusals and the state of the text boxes. Tests that need a battle
 * call the fixture's start with player types, enemy types and targets, then read the ships from
 * lode, which counts from 1 with the player's ships before the enemies. Overrides of ship lines,
 * class names and player files have to be in place before start, because the set-up reads them.
 * FleetCheck tests the refusal rules on bare fleet states without a battle.
 */
#include "battle/lod.h"
#include "battle/setup.h"
#include "battlefixture.h"
#include "editevents.h"

#include <cmath>

#include "platform/editbox.h"
#include "platform/gamemath.h"
#include "platform/input.h"
#include "platform/surface.h"

using BattleSetUp = BattleFixture;

// The targets 2, 1, 3 count the enemies from 1, so with three player ships they become lode slots
// 5, 4 and 6. The five enemies take the player's ships in turn: 1, 2, 3, 1, 2.
TEST_F(BattleSetUp, FleetsStandInFormationAndEnemiesTargetInRotation) {
  BattleRunner& r = start({{0, 1, 2}, {3, 4, 5, 7, 8}, {2, 1, 3}, 7});
  TForm1& f = r.form();
  ASSERT_EQ(f.lodecount, 8);
  struct Want {
    int dx, dy, heading, side, target;
  } want[] = {{0, 0, 0, 1, 5},      {-400, -300, 0, 1, 4}, {-400, 300, 0, 1, 6},   {800, 1, 128, 2, 1},
              {1300, -301, 128, 2, 2}, {1300, 301, 128, 2, 3}, {1700, -601, 128, 2, 1}, {1700, 1, 128, 2, 2}};
  for (int k = 1; k <= 8; ++k) {
    const Tlod& s = *lode[k];
    const Want& w = want[k - 1];
    EXPECT_DOUBLE_EQ(s.x, f.centerx + w.dx) << "ship " << k;
    EXPECT_DOUBLE_EQ(s.y, f.centery + w.dy) << "ship " << k;
    EXPECT_EQ(s.heading, w.heading) << "ship " << k;
    EXPECT_EQ(s.side, w.side) << "ship " << k;
    EXPECT_EQ(s.targetindex, w.target) << "ship " << k;
    // target holds the address of the slot in lode, not of the ship in it, and has to agree with
    // targetindex.
    EXPECT_EQ(s.target, &lode[w.target]) << "ship " << k;
    EXPECT_EQ(s.imageindex, k - 1);
  }
  EXPECT_EQ(f.ImageListShips.count(), 8);
  EXPECT_EQ(f.ImageListWireframes.count(), 1);
  EXPECT_EQ(f.ImageListInterfaces.count(), 1);
  EXPECT_EQ(f.quotescreen, 1);
  EXPECT_EQ(f.frozen, 1);
  EXPECT_TRUE(f.Timer.Enabled);
  EXPECT_FALSE(f.menutimer.Enabled);
}

TEST_F(BattleSetUp, AMissingTargetGivesEveryPlayerShipTheNextEnemyInTurn) {
  // The 0 is the missing target. It sets aside the whole list, the valid 3 of the first ship
  // included, so that ship aims at enemy 1 and not at enemy 3.
  BattleRunner& r = start({{0, 1}, {3, 4, 5}, {3, 0}, 1});
  // The editor's rotation from its first start: enemies 1 and 2, after the
  // player's two ships.
  EXPECT_EQ(lode[1]->targetindex, 2 + 1);
  EXPECT_EQ(lode[2]->targetindex, 2 + 2);
  (void)r;
}

TEST_F(BattleSetUp, PerShipDefaultsFollowTheShipNumber) {
  // Nine ships fill the player's side, which makes the lone enemy ship number 10. The two ships
  // compared fit 900 + 50 * number for the recharge period (950 and 1400) and 40 - 2 * number for
  // the shield regeneration (38 and 20).
  start({{0, 1, 2, 3, 5, 7, 8, 9, 10}, {11}, {1, 1, 1, 1, 1, 1, 1, 1, 1}, 3});
  const Tlod& tenth = *lode[10];
  EXPECT_EQ(tenth.rechargeperiod, 1400);
  EXPECT_EQ(tenth.shieldregen, 20);
  EXPECT_EQ(lode[1]->rechargeperiod, 950);
  EXPECT_EQ(lode[1]->shieldregen, 38);
  EXPECT_DOUBLE_EQ(tenth.hullpct, 2);
  EXPECT_EQ(tenth.weaponpower + tenth.shieldpower + tenth.enginepower, 10);
  EXPECT_EQ(tenth.targetsystemname, "Primary hull");
  EXPECT_EQ(tenth.enginedamage, 1);
  EXPECT_EQ(tenth.breachcountdown, 310);
  EXPECT_EQ(tenth.prestigevalue, 700);
  EXPECT_EQ(lode[1]->startshields, 400);
}

TEST_F(BattleSetUp, RadiusComesFromTheSpriteAndTheSpecialClasses) {
  // The class names replace those of types 22, 19 and 21 before the start. Slots 1 to 4 then hold
  // types 0, 22, 19 and 21, so slot 2 is the special radius, slot 3 the SB and slot 4 the TR.
  classes[22] = "Quellox class BB-CC";
  classes[19] = "SB";
  classes[21] = "TR";
  start({{0, 22}, {19, 21}, {1, 2}, 1});
  EXPECT_EQ(lode[1]->radius, 40 / 2 + 10);
  // Half the diagonal of a 40 by 20 sprite: the root of 2000 is about 44.7, half of it 22.4,
  // rounded to 22.
  EXPECT_EQ(lode[2]->radius, Round(std::sqrt(40.0 * 40 + 20 * 20) / 2));
  EXPECT_EQ(lode[3]->escort, 1);
  EXPECT_EQ(lode[3]->shieldpower, 6);
  EXPECT_EQ(lode[3]->enginepower, 0);
  EXPECT_EQ(lode[4]->weaponpower, 0);
  EXPECT_EQ(lode[4]->prestigevalue, 40);
}

TEST_F(BattleSetUp, ATypeWithoutBorrowedPicturesUsesItsOwn) {
  // The flag asks for the second picture. For type 6 that is the same name with a w added, but
  // type 78 has a different name there, so the path cannot be built by adding a letter.
  EXPECT_EQ(shipspritepath(6, false), "\\data\\game\\aldemar\\halvenor");
  EXPECT_EQ(shipspritepath(6, true), "\\data\\game\\aldemar\\halvenorw");
  EXPECT_EQ(shipspritepath(78, false), "\\data\\game\\special\\Sellamyrwarship");
  EXPECT_EQ(shipspritepath(78, true), "\\data\\game\\special\\endgamesellamyrw");
  EXPECT_EQ(shipspritepath(0, true), "\\data\\game\\Aldemar\\Tervassew");
}

TEST_F(BattleSetUp, AShipWithNoHullOrArmourShowsZeroPerCent) {
  // Both full values are zero here, so a plain division would have nothing to divide by; the
  // percentages have to come out as 0.
  lines[0] = {{489, "0"}, {490, "0"}};
  start({{0}, {1}, {1}, 1});
  EXPECT_EQ(hullpercent(*lode[1]), 0);
  EXPECT_EQ(armourpercent(*lode[1]), 0);
}

TEST(FleetCheck, RefusesWhatCannotBeBuilt) {
  struct Case {
    std::vector<int> f1, f2, targets;
    const char* why;
  } cases[] = {
      {{}, {1}, {}, "no player ship"},
      {{81}, {1}, {1}, "the fighter type"},
      {{0}, {-1}, {1}, "a negative type"},
      {{0}, {1, 2}, {3}, "a target past the enemies"},
      {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1}, {}, "ten ships a side"},
  };
  for (const Case& c : cases) {
    FleetState f;
    // The counts keep the real list size while the slots below are filled only from 1 to 9. In the
    // ten-ship case the count alone therefore carries the excess.
    f.fleetcount[1] = static_cast<int>(c.f1.size());
    f.fleetcount[2] = static_cast<int>(c.f2.size());
    f.shipsonmap = static_cast<uint8_t>(c.f1.size() + c.f2.size());
    for (size_t i = 0; i < c.f1.size() && i < 9; ++i) f.fleettypes[1][i + 1] = c.f1[i];
    for (size_t i = 0; i < c.f2.size() && i < 9; ++i) f.fleettypes[2][i + 1] = c.f2[i];
    // A ship without a listed target gets enemy 1, so a case with an empty target list cannot be
    // refused for its targets.
    for (size_t i = 0; i < c.f1.size() && i < 9; ++i) f.fleettargets[i + 1] = i < c.targets.size() ? c.targets[i] : 1;
    EXPECT_NE(checkfleet(f), "") << c.why;
  }
  // The counterpart to the refusals: one ship a side and a valid target gives an empty message,
  // which means accepted.
  FleetState good;
  good.fleetcount[1] = good.fleetcount[2] = 1;
  good.shipsonmap = 2;
  good.fleettargets[1] = 1;
  EXPECT_EQ(checkfleet(good), "");
}

TEST_F(BattleSetUp, TheRunnerRefusesABadFleetBeforeBuildingAnything) {
  EXPECT_THROW(start({{0}, {1, 2}, {5}, 1}), std::runtime_error);
  EXPECT_EQ(tlodlive(), 0);
}

TEST_F(BattleSetUp, TheSetUpItselfRefusesAFleetThatDoesNotAddUp) {
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  TForm1& f = r.form();
  // The ships of the valid start go first, so that a lodecount of 0 at the end shows that the
  // refused set-up added none.
  freeships(f);
  f.fleetcount[2] = 12;  // as a damaged battle file could say
  // 13 agrees with 1 + 12, so the refusal cannot come from a total that differs from the two
  // sides.
  f.shipsonmap = 13;
  EXPECT_THROW(f.vytvorlodezacnihru(), std::runtime_error);
  EXPECT_EQ(f.lodecount, 0);
}

TEST_F(BattleSetUp, ShotPicturesTheListLacksDoNotStopTheBattle) {
  // 59 homes faster, 49 flies turned: neither is in the particle list.
  lines[0] = {{184, "1"}, {188, "1"}, {189, "59"}, {190, "49"}, {torpedoline(1, 1), "1"}, {torpedoline(1, 4), "1"},
              {torpedoline(1, 13), "1"}, {6, "1"}, {pulseline(1, 1), "1"}, {pulseline(1, 2), "200"}};
  lines[1] = lines[0];
  BattleRunner& r = start({{0}, {1}, {1}, 1});
  // RETURN leaves the quote screen on tick 1; the firing keys are then held from tick 3 to 20, and
  // 25 steps let the shots fly on after that.
  KeyScript keys = KeyScript::parse("1 RETURN\n3-20 C V\n10 F6\n15 F7\n20 F5");
  for (int t = 0; t < 25; ++t) r.step(keys);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(lode[k]->torpedoimage[1], 59);
    EXPECT_EQ(lode[k]->torpedowidth[1], 0);  // nothing to draw
    EXPECT_EQ(lode[k]->pulsewidth[1], 0);
  }
}

TEST_F(BattleSetUp, TheBattleStartKeepsThePrestigeOfAUserOnly) {
  std::filesystem::create_directories(root / "data/settings");
  // A last user of the program is not who plays the runner's battle.
  put("data/profiles/last.dt", "bob\r\n0\r\n");
  // The run without a user comes first, because it expects no temp file for ann and the second run
  // creates one.
  for (const char* user : {"", "ann"}) {
    SCOPED_TRACE(user);
    if (*user) {
      put("data/settings/annprestige.dat", "5000\r\n" + std::to_string(checkvalue(5000)) + "\r\n300\r\n0\r\n");
      put("data/settings/annsettings.dat", "0\r\n0\r\n");
    }
    RunnerOptions o{{0}, {3}, {1}, 1};
    o.user = user;
    start(o);
    EXPECT_FALSE(std::filesystem::exists(root / "data/settings/bobprestigetemp.dat"));
    EXPECT_EQ(std::filesystem::exists(root / "data/settings/annprestigetemp.dat"), *user != 0);
  }
  EXPECT_EQ(get("data/settings/annprestigetemp.dat"),
            "5000\r\n" + std::to_string(checkvalue(5000)) + "\r\n300\r\n" + std::to_string(checkvalue(300)) + "\r\n");
  UserEdit.Text.clear();
}

// A box left over from the menus would take the battle's clicks and keys.
TEST_F(BattleSetUp, TheBattleShowsNoTextBoxAndLeavesItsKeysToTheGame) {
  start({{0}, {3}, {1}, 1});
  for (TEdit* b : {&UserEdit, &PasswordEdit, &Edit1}) EXPECT_FALSE(b->Visible);
  for (auto [x, y] : {std::pair{5, 5}, {880, 740}}) EXPECT_FALSE(editevent(leftclick(x, y))) << x << "," << y;
  EXPECT_FALSE(editevent(keypress(SDL_SCANCODE_KP_8)));
  EXPECT_FALSE(editevent(textinput("x")));
  KeyScript keys;
  keys.hold(1, 1, vk::RETURN);
  runner->step(keys);
  EXPECT_EQ(runner->form().quotescreen, 0);  // RETURN reached the quote screen
}

TEST_F(BattleSetUp, TheRunnersScreenshotIsWhatThePlayerSees) {
  start({{0}, {3}, {1}, 1});
  // A blue ground makes the white box stand out. The points tested lie on both sides of its left
  // edge: 877 is inside, 876 just outside.
  surfacefill(rgbcolor(0, 0, 255));
  Edit1.Visible = true;
  BattleRunner::savesurface((root / "shown.bmp").string());
  Edit1.Visible = false;
  BattleRunner::savesurface((root / "plain.bmp").string());
  TPicture shown = pictureload("shown.bmp"), plain = pictureload("plain.bmp");
  ASSERT_EQ(shown.width, surfacewidth());
  ASSERT_EQ(shown.height, surfaceheight());
  auto at = [](const TPicture& p, int x, int y) { return from565(p.pixels[y * p.width + x]); };
  EXPECT_EQ(at(shown, 877, 734), 16777215u);  // the box's white background
  EXPECT_EQ(at(shown, 876, 734), rgbcolor(0, 0, 255));
  EXPECT_EQ(at(plain, 877, 734), rgbcolor(0, 0, 255));
}
