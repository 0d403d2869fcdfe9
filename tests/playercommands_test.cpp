// The common rules of the battle keys: the repeat rule, the crippled gate,
// and the pause with its wait for the release of Esc.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "commandfixture.h"
#include "platform/app.h"

namespace {

// One key and its repeat value in ticks. The rows run against the same player and form, so what
// one row leaves behind is still there for the next. setup runs once per row, and a null setup or
// prepare is skipped. value returns a double so that flags, counts and indexes fit one signature.
struct RepeatCase {
  const char* name;
  int key;
  int repeat;
  std::function<void(Tlod& player, TForm1& form)> setup;
  std::function<void(Tlod& player)> prepare;  // before every tick
  std::function<double(Tlod& player, TForm1& form)> value;
};

// The order of the rows matters, because their setups add up: pursuit sets atwarp to 1 and tractor
// has to set it back to 0. The power rows come in pairs, up before down: the up row starts from 0
// and acts four times, three in the long hold and one in the short, and the down row needs what
// that put there for four changes of its own.
const RepeatCase repeatcases[] = {
    {"ctrl", vk::CONTROL, 10, nullptr, nullptr, [](Tlod&, TForm1& f) { return f.hudmode; }},
    {"alt", vk::MENU, 10, nullptr, nullptr, [](Tlod&, TForm1& f) { return f.shiplist; }},
    {"protect", vk::letter('P'), 20, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.escort; }},
    {"subsystem", vk::letter('U'), 20,
     [](Tlod&, TForm1&) {
       // Gives ship 2 a torpedo bank, a pulse bank, beams and a cloak, so that the U key has
       // systems to step through and targetsystem changes on each action.
       lode[2]->torpedobanks[1].present = lode[2]->pulsebanks[1].present = 1;
       lode[2]->hasbeams = lode[2]->hascloak = 1;
     },
     nullptr, [](Tlod& p, TForm1&) { return p.targetsystem; }},
    {"next target", vk::letter('T'), 20, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.targetindex; }},
    {"nearest", vk::letter('N'), 20, nullptr, [](Tlod& p) { p.beamfiring[1] = 1; },
     [](Tlod& p, TForm1&) { return p.beamfiring[1]; }},
    {"fighter", vk::letter('L'), 20, nullptr, [](Tlod& p) { p.beamfiring[1] = 1; },
     [](Tlod& p, TForm1&) { return p.beamfiring[1]; }},
    {"warp", vk::numpad(0), 20, nullptr, [](Tlod& p) { p.warpengaging = 0; },
     [](Tlod& p, TForm1&) { return p.warpengaging; }},
    {"pursuit", vk::numpad(1), 20, [](Tlod& p, TForm1&) { p.atwarp = 1; }, [](Tlod& p) { p.warpleaving = 0; },
     [](Tlod& p, TForm1&) { return p.warpleaving; }},
    {"withdraw", vk::letter('J'), 20, [](Tlod& p, TForm1&) { p.launchbay = 1; }, [](Tlod& p) { p.launch = 1; },
     [](Tlod& p, TForm1&) { return p.launch; }},
    {"tractor", vk::letter('H'), 10, [](Tlod& p, TForm1&) { p.atwarp = 0; }, nullptr, [](Tlod& p, TForm1&) { return p.tractorkey; }},
    {"warhead", vk::SHIFT, 15, [](Tlod& p, TForm1&) { p.torpedoammo[1] = p.torpedoammo[2] = 5; }, nullptr,
     [](Tlod& p, TForm1&) { return p.torpedotype; }},
    {"torpedo aim", vk::letter('S'), 15, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.torpedoaim; }},
    {"pulse aim", vk::letter('A'), 15, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.pulseaim; }},
    {"shield", vk::UP, 20, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.shields[1]; }},
    {"weapons up", vk::INSERT, 10, [](Tlod& p, TForm1&) { p.weaponpower = 0; }, nullptr,
     [](Tlod& p, TForm1&) { return p.weaponpower; }},
    {"weapons down", vk::DEL, 10, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.weaponpower; }},
    {"shields up", vk::HOME, 10, [](Tlod& p, TForm1&) { p.shieldpower = 0; }, nullptr,
     [](Tlod& p, TForm1&) { return p.shieldpower; }},
    {"shields down", vk::END, 10, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.shieldpower; }},
    {"engines up", vk::PRIOR, 10, [](Tlod& p, TForm1&) { p.enginepower = 0; }, nullptr,
     [](Tlod& p, TForm1&) { return p.enginepower; }},
    {"engines down", vk::NEXT, 10, nullptr, nullptr, [](Tlod& p, TForm1&) { return p.enginepower; }},
};

}  // namespace

// The H key's value is a one-tick request, so its action ticks are those on
// which it rises; every other value changes on each action.
TEST_F(Commands, AHeldKeyActsOnItsFirstTickAndThenEveryRepeatValueTicks) {
  // A third ship with five fighters placed and marked as used, so that T has another ship to move
  // targetindex to and L has fighters to find.
  Tlod& third = addship(2, form.centerx - 300, form.centery);
  third.launchbay = 1;
  third.fightercapacity = 5;
  for (int j = 1; j <= 5; ++j) {
    placefighter(third, j, new Tlod(0, 255, 0, 0));
    third.fighterused[j] = 1;
    third.fighters[j]->hull = 10;
  }
  for (const RepeatCase& c : repeatcases) {
    SCOPED_TRACE(c.name);
    if (c.setup) c.setup(*player, form);
    auto value = [&] { return c.value(*player, form); };
    auto prepare = [&] {
      if (c.prepare) c.prepare(*player);
      // Without this reset, a request still standing from the tick before would hide the next
      // rise.
      if (c.key == vk::letter('H')) player->tractorkey = 0;
    };
    int r = c.repeat;
    // A key with repeat 10 is held for 21 ticks and must act on ticks 1, 11 and 21: the first
    // action and two full waits.
    EXPECT_EQ(actionticks({c.key}, 2 * r + 1, value, prepare), (std::vector<int>{1, r + 1, 2 * r + 1}));
    tick();  // released: the next press acts at once
    EXPECT_EQ(actionticks({c.key}, 2, value, prepare), std::vector<int>{1});
    tick();
  }
}

// Keys down on the same tick act in the order of their blocks, each later
// one acting on what the earlier ones left: the number keys, then U, T, L
// and N; NUMPAD0 before NUMPAD1.
TEST_F(Commands, KeysOfOneTickActInTheOrderOfTheirBlocks) {
  Tlod& near = addship(2, form.centerx + 50, form.centery);  // 3: the nearest enemy
  Tlod& carrier = addship(2, form.centerx + 400, form.centery);
  carrier.fightercapacity = 1;
  placefighter(carrier, 1, new Tlod(0, 255, 0, 0));
  carrier.fighterused[1] = 1;
  carrier.fighters[1]->hull = 5;
  near.hascloak = enemy->hascloak = carrier.hascloak = 1;

  tick({vk::digit(2), vk::letter('T')});  // 2, then the next one after it
  EXPECT_EQ(player->targetindex, 3);
  tick();
  aim(2);
  tick({vk::letter('T'), vk::letter('N')});  // the nearest enemy stands
  EXPECT_EQ(player->target, &lode[3]);
  tick();
  aim(4);
  tick({vk::letter('L'), vk::letter('N')});  // the fighter, then the nearest ship
  EXPECT_EQ(player->target, &lode[3]);
  tick();
  player->targetsystem = 8;
  tick({vk::letter('U'), vk::letter('T')});  // aimed at the cloak, then T names it
  EXPECT_EQ(player->targetsystem, 9);
  EXPECT_EQ(player->targetsystemname, "Cloaking");
  tick();

  // NUMPAD0 sets the course first, so NUMPAD1 finds a warp under way.
  sethull(*player, 50);
  tick({vk::numpad(0), vk::numpad(1)});
  EXPECT_EQ(player->warpengaging, 1);
  EXPECT_EQ(player->warpcountdown, 80);
  EXPECT_EQ(player->emergencywarp, 0);
}

TEST_F(Commands, GatedCountersKeepTheirValuesWhileTheGateIsClosed) {
  hold({vk::letter('S')}, 5);  // acted on tick 1, then counted down 4 times
  EXPECT_EQ(form.delaytorpedoaim, 11);
  sethull(*player, 10);
  // No key is held here. With the gate open a release would end the wait, as the repeat test
  // shows; with it closed the counter stays at 11.
  tick();
  // Thirty ticks are twice the repeat value of 15, so with an open gate S would have acted again
  // and moved torpedoaim on from 1.
  hold({vk::letter('S')}, 30);
  EXPECT_EQ(form.delaytorpedoaim, 11);
  EXPECT_EQ(player->torpedoaim, 1);
  // Keys outside the gate go on working.
  tick({vk::letter('P')});
  EXPECT_EQ(player->escort, 1);
}

TEST_F(Commands, TheGateNeedsMoreThanTenPerCentHullRoundedAndARunningBattle) {
  struct Case {
    double hull;
    uint8_t frozen;
    bool open;
  } cases[] = {{100, 0, true}, {11, 0, true}, {10.51, 0, true}, {10.5, 0, false},
               {10, 0, false}, {9, 0, false}, {100, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hull);
    sethull(*player, c.hull);
    form.frozen = c.frozen;
    player->torpedoaim = 0;
    tick({vk::letter('S')});
    EXPECT_EQ(player->torpedoaim == 1, c.open);
    // Releases S under the same row's gate, so that the wait of an open row does not swallow the
    // press of the next one.
    tick();
  }
}

TEST_F(Commands, EscPausesOncePerPressAndNothingRunsWhileItIsHeld) {
  player->launchbay = 1;
  form.launchbaytimer = 50;
  tick({vk::ESCAPE});
  EXPECT_EQ(form.frozen, 1);
  // Read after the pausing tick, so that the check below covers just the ticks in which the pause
  // already stood.
  int timer = form.launchbaytimer;
  // Held for long, with other keys: no key is read and nothing counts.
  hold({vk::ESCAPE, vk::letter('P'), vk::letter('K')}, 40);
  EXPECT_EQ(form.frozen, 1);
  EXPECT_EQ(player->escort, 0);
  EXPECT_EQ(form.launchbaytimer, timer);
  tick();  // the release leaves the battle paused
  EXPECT_EQ(form.frozen, 1);
  hold({}, 3);
  EXPECT_EQ(form.frozen, 1);
  // The next press resumes, on its release.
  hold({vk::ESCAPE}, 5);
  EXPECT_EQ(form.frozen, 1);
  tick();
  EXPECT_EQ(form.frozen, 0);
  // One more idle tick: the release that resumed the battle must not count a second time and pause
  // it again.
  tick();
  EXPECT_EQ(form.frozen, 0);
}

TEST_F(Commands, EscDismissesAMissionTextAndPictureAndRestartsTheTractorSound) {
  form.soundon = 1;
  int tractor = addsound("tractor");
  form.ImageListBriefing.add();
  form.ImageListBriefing.add();
  form.frozen = form.showtext = form.showpicture = 1;
  form.displaytext[1] = "Defend the station";
  form.displaytext[10] = "ENDTEXT";
  enemy->tractoron = 1;
  tick({vk::ESCAPE});
  tick();
  EXPECT_EQ(form.frozen, 0);
  EXPECT_EQ(form.showtext, 0);
  EXPECT_EQ(form.showpicture, 0);
  EXPECT_TRUE(form.displaytext[1].empty());
  EXPECT_TRUE(form.displaytext[10].empty());
  EXPECT_EQ(form.ImageListBriefing.count(), 1);
  EXPECT_EQ(soundplaying(tractor), 1);

  // With no tractor beam on there is nothing to restart.
  enemy->tractoron = 0;
  form.frozen = 1;
  tick({vk::ESCAPE});
  tick();
  EXPECT_EQ(form.frozen, 0);
  EXPECT_EQ(soundplaying(tractor), 1);
}

TEST_F(Commands, EscDoesNothingOnTheQuoteScreen) {
  form.frozen = form.quotescreen = 1;
  hold({vk::ESCAPE}, 3);
  tick();
  EXPECT_EQ(form.frozen, 1);
  // A wait left behind would keep other keys from being read. P acting below shows the same from
  // outside; it works although frozen is 1 because it lies outside the gate.
  EXPECT_EQ(form.escapewait, CommandState::nowait);
  tick({vk::letter('P')});
  EXPECT_EQ(player->escort, 1);
}

// The wait spans ticks of the main loop, so closing the window while Esc is
// held ends the program, and the pause it began stays.
TEST_F(Commands, ClosingTheWindowWhileEscIsHeldEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        app::DummyDrivers drivers;
        if (!app::init("test")) std::exit(3);
        int ticks = 0;
        form.Timer.OnTimer = [&] {
          tick({vk::ESCAPE});
          if (++ticks == 5) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
          }
        };
        form.Timer.Enabled = true;
        form.Timer.needsactive = false;
        app::run({&form.Timer});
        bool ok = app::terminated() && form.frozen == 1 && ticks == 5;
        form.playercommands(*player);  // after the close the wait lets go
        ok = ok && form.escapewait == CommandState::nowait && form.frozen == 1;
        app::shutdown();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}
