#include <gtest/gtest.h>

#include "platform/app.h"

TEST(Timers, FireOncePerElapsedIntervalWithoutCatchingUp) {
  app::TDXTimer t;
  int fired = 0;
  t.OnTimer = [&] { ++fired; };
  t.Enabled = true;
  uint64_t now = 1000;
  t.poll(now, true);  // seen enabled: the first interval starts here
  EXPECT_EQ(fired, 0);
  t.poll(now += 32, true);
  EXPECT_EQ(fired, 0);
  t.poll(now += 1, true);
  EXPECT_EQ(fired, 1);
  // A long stall fires once, not once per missed interval.
  now += 500;
  // Fires at 1533 and counts anew from there: the repeat at 1533 and the poll at 1543 are too
  // early, 1566 is 33 later.
  t.poll(now, true);
  t.poll(now, true);
  t.poll(now + 10, true);
  EXPECT_EQ(fired, 2);
  t.poll(now + 33, true);
  EXPECT_EQ(fired, 3);
}

TEST(Timers, ADisabledTimerRestartsItsIntervalWhenEnabledAgain) {
  app::TDXTimer t;
  int fired = 0;
  t.OnTimer = [&] { ++fired; };
  t.poll(0, true);
  t.Enabled = true;
  t.poll(100, true);
  t.Enabled = false;
  // The poll that sees the timer disabled drops the interval begun at 100. The next one starts at
  // 210, so 240 is too early and 243 fires.
  t.poll(200, true);
  t.Enabled = true;
  t.poll(210, true);
  t.poll(240, true);
  EXPECT_EQ(fired, 0);
  t.poll(243, true);
  EXPECT_EQ(fired, 1);
}

TEST(Timers, TheBattleTimerRestsWhileTheWindowIsInactive) {
  app::TDXTimer t;
  t.needsactive = true;
  int fired = 0;
  t.OnTimer = [&] { ++fired; };
  t.Enabled = true;
  t.poll(0, true);
  // Inactivity holds the call back but does not restart the interval, so the first active poll,
  // 101 after the start, fires at once.
  t.poll(100, false);
  EXPECT_EQ(fired, 0);
  t.poll(101, true);
  EXPECT_EQ(fired, 1);
}

// The main loop sleeps for what waitms says: too long and a tick comes late,
// zero while nothing can fire and the loop spins.
TEST(Timers, TellHowLongTheLoopMaySleepBeforeTheyFire) {
  app::TDXTimer t;
  t.OnTimer = [] {};
  EXPECT_EQ(t.waitms(0, true), UINT64_MAX);  // off
  t.Enabled = true;
  EXPECT_EQ(t.waitms(0, true), 0u);  // the first poll starts the interval
  t.poll(1000, true);
  struct Case {
    uint64_t at;
    bool active;
    uint64_t wait;
  };
  for (const Case& c : {Case{1000, true, 33}, Case{1020, true, 13}, Case{1032, true, 1}, Case{1033, true, 0},
                        Case{1500, true, 0}})
    EXPECT_EQ(t.waitms(c.at, c.active), c.wait) << c.at;
  ASSERT_TRUE(t.poll(1040, true));
  EXPECT_EQ(t.waitms(1040, true), 33u);
  // The battle timer rests while the window is inactive: only an event (the
  // focus coming back) can wake it.
  t.needsactive = true;
  EXPECT_EQ(t.waitms(2000, false), UINT64_MAX);
  EXPECT_EQ(t.waitms(2000, true), 0u);
}
