#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/input.h"
#include "editevents.h"
#include "sdlsession.h"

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

namespace {

struct KeyEvent {
  Uint32 type;
  SDL_Scancode scancode;
  bool repeat = false;
};

struct TapCase {
  const char* name;
  std::vector<KeyEvent> events;  // all between two polls
  int key;
  int state;  // the input state of the key, -1 for a direct key
  bool first, second;  // down in the next poll, and in the one after
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Real SDL events under the dummy driver, as the keyboard would queue them.
class Taps : public ::testing::TestWithParam<TapCase> {
 protected:
  SdlSession sdl{"input"};
  void SetUp() override { ASSERT_TRUE(sdl.started()); }
  bool down(const TapCase& c) {
    return input::keydown(c.key) && (c.state < 0 || input::inputstate(c.state));
  }
};

}  // namespace

// A key that went down since the last poll reads as down in the next one
// only, even when it was released before that poll.
TEST_P(Taps, AKeyThatWentDownCountsInTheNextPollOnly) {
  const TapCase& c = GetParam();
  for (const KeyEvent& k : c.events) {
    SDL_Event e{};
    e.type = k.type;
    e.key.keysym.scancode = k.scancode;
    e.key.repeat = k.repeat;
    e.key.state = k.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  input::inputupdate();
  EXPECT_EQ(down(c), c.first);
  input::inputupdate();
  EXPECT_EQ(down(c), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Input, Taps,
    ::testing::Values(
        TapCase{"TapOfQ", {{SDL_KEYDOWN, SDL_SCANCODE_Q}, {SDL_KEYUP, SDL_SCANCODE_Q}}, vk::letter('Q'), input::keyquit,
                true, false},
        TapCase{"TapOfKeypadEnter", {{SDL_KEYDOWN, SDL_SCANCODE_KP_ENTER}, {SDL_KEYUP, SDL_SCANCODE_KP_ENTER}},
                vk::RETURN, input::keyaccept, true, false},
        TapCase{"TapOfADirectKey", {{SDL_KEYDOWN, SDL_SCANCODE_P}, {SDL_KEYUP, SDL_SCANCODE_P}}, vk::letter('P'), -1,
                true, false},
        TapCase{"TwoTapsCountOnce",
                {{SDL_KEYDOWN, SDL_SCANCODE_SPACE},
                 {SDL_KEYUP, SDL_SCANCODE_SPACE},
                 {SDL_KEYDOWN, SDL_SCANCODE_SPACE},
                 {SDL_KEYUP, SDL_SCANCODE_SPACE}},
                vk::SPACE, input::keyfirebeams, true, false},
        TapCase{"AReleaseAloneIsNoPress", {{SDL_KEYUP, SDL_SCANCODE_SPACE}}, vk::SPACE, input::keyfirebeams, false,
                false},
        TapCase{"AnAutoRepeatIsNoPress", {{SDL_KEYDOWN, SDL_SCANCODE_SPACE, true}}, vk::SPACE, input::keyfirebeams,
                false, false},
        TapCase{"AnotherKeyLeavesThisOneUp", {{SDL_KEYDOWN, SDL_SCANCODE_W}, {SDL_KEYUP, SDL_SCANCODE_W}},
                vk::letter('Q'), input::keyquit, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The scripted source of the runner replaces the keyboard, taps included.
TEST_F(Taps, AScriptedSourceIgnoresKeyboardTaps) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_Q;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  input::setkeysource([](int) { return false; });
  input::inputupdate();
  EXPECT_FALSE(input::keydown(vk::letter('Q')));
  input::setkeysource(nullptr);
  input::inputupdate();
  EXPECT_FALSE(input::keydown(vk::letter('Q')));
}

// What the player did while a screen that reads none of it stood (the
// splash's skip key and its text, a click) is not handed to the next screen;
// the mouse's moves, which give its position, are.
TEST_F(Taps, DiscardedInputKeepsTheMovesAndTheTapsStates) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  for (SDL_Event e : {keypress(SDL_SCANCODE_SPACE), textinput(" "), leftclick(345, 340), wheel, motion})
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  app::discardinput();
  std::vector<Uint32> left;
  for (SDL_Event e; SDL_PollEvent(&e);)
    if (e.type >= SDL_KEYDOWN && e.type <= SDL_MOUSEWHEEL) left.push_back(e.type);
  EXPECT_EQ(left, std::vector<Uint32>{SDL_MOUSEMOTION});
  input::inputupdate();
  EXPECT_TRUE(input::inputstate(input::keyfirebeams));  // the tap still counts in the next poll
}
