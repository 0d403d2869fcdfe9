#include <gtest/gtest.h>

#include <set>

#include "platform/input.h"

TEST(Input, AScriptedSourceFeedsStatesAndDirectKeys) {
  std::set<int> held = {vk::numpad(8), vk::SPACE, vk::letter('P')};
  input::setkeysource([&](int key) { return held.count(key) > 0; });
  input::inputupdate();
  EXPECT_TRUE(input::inputstate(0));                     // accelerate
  EXPECT_TRUE(input::inputstate(input::keyfirebeams));  // SPACE
  EXPECT_FALSE(input::inputstate(input::keycancel));
  EXPECT_TRUE(input::keydown(vk::letter('P')));
  EXPECT_FALSE(input::keydown(vk::letter('Q')));
  // The states keep the last poll until the next one.
  held.clear();
  EXPECT_TRUE(input::keydown(vk::letter('P')));
  input::inputupdate();
  EXPECT_FALSE(input::keydown(vk::letter('P')));
  EXPECT_FALSE(input::inputstate(0));
  input::setkeysource(nullptr);
}

TEST(Input, EveryStateHasItsOwnKey) {
  std::set<int> seen;
  for (int s = 0; s < input::statecount; ++s) {
    int n = 0;
    const int* keys = input::assignment(s, &n);
    ASSERT_EQ(n, 1);
    EXPECT_TRUE(seen.insert(keys[0]).second) << "state " << s;
  }
  int n = 5;
  EXPECT_EQ(input::assignment(36, &n), nullptr);
  EXPECT_EQ(n, 0);
}
