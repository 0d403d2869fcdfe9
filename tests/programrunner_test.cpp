// The whole-program runner: the script's input events, a session from the
// splash through a battle back to the menu, and its command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/editbox.h"
#include "programfixture.h"
#include "runnermain.h"

namespace {

// One script line and the event it must give. Fields that the event does not use are expected to
// be 0, empty or false, and a wheel event carries its steps in x.
struct EventLine {
  const char* name;
  const char* line;
  InputEvent::Kind kind;
  int key, x, y;
  const char* text;
  bool right;
};
std::ostream& operator<<(std::ostream& os, const EventLine& e) { return os << e.name; }

class ScriptEvents : public ::testing::TestWithParam<EventLine> {};

TEST_P(ScriptEvents, AreReadAsOneEventOfTheirTick) {
  const EventLine& c = GetParam();
  KeyScript keys = KeyScript::parse(std::string("# a comment\n") + c.line + "\n");
  std::vector<InputEvent> at = keys.eventsat(7);
  ASSERT_EQ(at.size(), 1u);
  // The neighbouring tick must have nothing, since an event belongs to one tick and does not last
  // like a held key.
  EXPECT_TRUE(keys.eventsat(8).empty());
  EXPECT_EQ(at[0].kind, c.kind);
  EXPECT_EQ(at[0].key, c.key);
  EXPECT_EQ(at[0].x, c.x);
  EXPECT_EQ(at[0].y, c.y);
  EXPECT_EQ(at[0].text, c.text);
  EXPECT_EQ(at[0].right, c.right);
  EXPECT_FALSE(keys.held(7, c.key));  // an event holds no key
}

// Words and key names are read in either letter case. After TYPE one blank is the separator and
// the rest is text, so of the two blanks in the Text row the second is kept. 1023 and 767 are the
// last column and row of a 1024 by 768 screen.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptEvents,
    ::testing::Values(EventLine{"Press", "7 KEY return", InputEvent::press, vk::RETURN, 0, 0, "", false},
                      EventLine{"Text", "7 TYPE  two  blanks kept", InputEvent::typed, 0, 0, 0, " two  blanks kept", false},
                      EventLine{"Move", "7 MOVE 1023 767", InputEvent::move, 0, 1023, 767, "", false},
                      EventLine{"Click", "7 CLICK 60 503", InputEvent::click, 0, 60, 503, "", false},
                      EventLine{"RightClick", "7 click 1 2 right", InputEvent::click, 0, 1, 2, "", true},
                      EventLine{"Wheel", "7 WHEEL -3", InputEvent::wheel, 0, -3, 0, "", false}),
    [](const auto& info) { return info.param.name; });

TEST(ScriptEventFaults, NameTheLine) {
  // Among the faults are an event given a range of ticks, missing or surplus arguments, a column
  // of 1024, one past the last, and a wheel turn of 0.
  for (const char* bad : {"3-5 KEY A", "3 KEY", "3 KEY NOSUCHKEY", "3 KEY A B", "3 TYPE", "3 TYPE ", "3 MOVE 1024 0",
                          "3 MOVE 5", "3 CLICK 1 2 LEFT", "3 WHEEL 0", "3 WHEEL", "3 MOVE 1 2 3"}) {
    try {
      KeyScript::parse(std::string("1 SPACE\n") + bad + "\n");
      ADD_FAILURE() << bad << " was taken";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos) << bad << ": " << e.what();
    }
  }
}

TEST(ScriptEventFaults, HeldKeysReadAsBefore) {
  // Both ends of a range count: 10-12 covers ticks 10, 11 and 12, and the key is up on 13. Lines
  // without an event word give held keys and no events.
  KeyScript keys = KeyScript::parse("5 SPACE A\n10-12 NUMPAD8\n");
  EXPECT_TRUE(keys.held(5, vk::SPACE));
  EXPECT_TRUE(keys.held(5, vk::letter('A')));
  EXPECT_TRUE(keys.held(11, vk::numpad(8)));
  EXPECT_FALSE(keys.held(13, vk::numpad(8)));
  EXPECT_TRUE(keys.eventsat(5).empty());
}

class ProgramRun : public ProgramFixture {};

TEST_F(ProgramRun, EventsReachTheBoxesAndTheMouseLatches) {
  start();
  // The click on tick 2 puts the focus into the user box, without which the typing on tick 3 would
  // not land there. Backspace then takes the last letter, and two wheel steps arrive as 2 * 120 =
  // 240.
  KeyScript keys = KeyScript::parse(
      "1 KEY SPACE\n2 CLICK 345 340\n3 TYPE Pilot\n4 KEY BACKSPACE\n5 MOVE 700 545\n5 WHEEL 2\n");
  playto(keys, 5);
  TForm1& f = runner->form();
  EXPECT_EQ(UserEdit.Text, "Pilo");
  EXPECT_EQ(f.mousex, 700);
  EXPECT_EQ(f.mousey, 545);
  EXPECT_EQ(f.mousewheel, 240);
  // The box does not belong to the form, so the focus is taken off it before another test sends
  // keys.
  editfocus(nullptr);
}

// The login and the editor screens are not built yet: the test grants the
// login and fills the map as they would.
TEST_F(ProgramRun, ASessionReachesABattleAndComesBackToTheMenu) {
  start();
  KeyScript keys = KeyScript::parse(
      "1 KEY SPACE\n"
      "2 CLICK 60 503\n"
      "3 MOVE 500 500\n"
      "3 Q\n"
      "5 CLICK 60 523\n"
      "6 KEY SPACE\n");
  playto(keys, 1);
  EXPECT_EQ(runner->state(), "tick 1\nmenu state 2 user \"\" prestige 0 fleet1 none fleet2 none\n");
  ineditor({0, 1}, {41});
  runner->form().prestige = 5000;
  playto(keys, 2);
  TForm1& f = runner->form();
  ASSERT_TRUE(f.Timer.Enabled);
  EXPECT_FALSE(f.menutimer.Enabled);
  std::string battle = runner->state();
  EXPECT_EQ(battle.rfind("tick 2\nmenu state 3 user \"\" prestige 5000 fleet1 0,1 fleet2 41\nship 1 side ", 0), 0u)
      << battle;
  EXPECT_NE(battle.find("\nship 3 side "), std::string::npos);
  playto(keys, 3);
  EXPECT_EQ(f.mousex, 60);  // moves during a battle are ignored
  EXPECT_FALSE(f.Timer.Enabled);  // Q on the quote screen left the battle
  playto(keys, 4);
  EXPECT_TRUE(f.menutimer.Enabled);
  EXPECT_EQ(f.menustate, 3);
  EXPECT_EQ(runner->state(), "tick 4\nmenu state 3 user \"\" prestige 5000 fleet1 0,1 fleet2 41\n");
  playto(keys, 100);
  EXPECT_TRUE(runner->ended());
  EXPECT_EQ(runner->tick(), 6);  // EXIT at 5, the credits at 6 end the program
  runner.reset();
  EXPECT_FALSE(app::terminated());  // the end of this run is not the next one's
}

// Clicks and wheel turns in a battle are for no screen: after Esc and Q the
// editor, whose last mouse position is START's, starts no battle by itself.
TEST_F(ProgramRun, AClickInABattleStartsNoBattleAfterIt) {
  start();
  KeyScript keys = KeyScript::parse(
      "1 KEY SPACE\n"
      "2 CLICK 60 503\n"
      "3 KEY RETURN\n"
      "5 CLICK 700 400\n"
      "5 CLICK 700 400 RIGHT\n"
      "5 WHEEL -2\n"
      "6 KEY ESCAPE\n"
      "8 KEY Q\n");
  playto(keys, 1);
  ineditor({0}, {41});
  runner->form().prestige = 5000;
  playto(keys, 5);
  TForm1& f = runner->form();
  ASSERT_TRUE(f.Timer.Enabled);
  EXPECT_EQ(f.mouseleft + f.mouseright + f.mousewheel, 0) << "nothing latched for the editor";
  playto(keys, 7);
  EXPECT_EQ(f.frozen, 1);  // paused, to be left with Q
  playto(keys, 8);
  ASSERT_FALSE(f.Timer.Enabled) << "Q left the battle";
  playto(keys, 12);
  EXPECT_FALSE(f.Timer.Enabled) << "the battle's click started another";
  EXPECT_TRUE(f.menutimer.Enabled);
  EXPECT_EQ(f.menustate, 3);
  EXPECT_EQ(f.maptool, 1);  // no right click came through to change the tool
  EXPECT_EQ(runner->state(), "tick 12\nmenu state 3 user \"\" prestige 5000 fleet1 0 fleet2 41\n");
}

class ProgramCli : public ProgramFixture {
 protected:
  std::string out, err;
  // Puts the test's folder and --program before the given options and returns the exit code; out
  // and err receive what the program printed.
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", root.string(), "--program"});
    return runmain(std::move(args), out, err);
  }
};

TEST_F(ProgramCli, PlaysTheScriptUntilTheProgramEndsAndPrintsTheSameEveryTime) {
  put("keys.txt", "1 KEY SPACE\n2 KEY ESCAPE\n3 KEY SPACE\n");
  std::string keys = (root / "keys.txt").string(), shot = (root / "login.bmp").string();
  // Tick 40 is asked for but the program ends on tick 3, so the state of the last tick is printed
  // in its place.
  ASSERT_EQ(run({"--keys", keys, "--ticks", "50", "--print", "1,2,40", "--bmp", "1:" + shot}), 0) << err;
  EXPECT_EQ(out,
            "tick 1\nmenu state 2 user \"\" prestige 0 fleet1 none fleet2 none\n"
            "tick 2\nmenu state 4 user \"\" prestige 0 fleet1 none fleet2 none\n"
            "tick 3\nmenu state 4 user \"\" prestige 0 fleet1 none fleet2 none\n");  // the last
  EXPECT_TRUE(std::filesystem::exists(shot));
  // A header of 54 bytes and three bytes per pixel. A row of 3072 bytes is a multiple of 4, so the
  // format adds no padding.
  EXPECT_EQ(get("login.bmp").size(), 54u + 1024u * 768u * 3u);
  std::string first = out;
  // Without --bmp this time, so the equal output also shows that taking a picture does not change
  // the run.
  ASSERT_EQ(run({"--keys", keys, "--ticks", "50", "--print", "1,2,40"}), 0) << err;
  EXPECT_EQ(out, first);
}

TEST_F(ProgramCli, RefusesTheOptionsOfOneBattle) {
  // The first entry spells out its type, which the braced ones after it need for the list to be
  // deduced. Exit code 2 stands for a refused command line, and the message has to name the
  // option.
  for (std::vector<std::string> args : {std::vector<std::string>{"--fleet1", "0"}, {"--battle", "x"}, {"--sound", "2"},
                                        {"--effects", "0"}, {"--targets", "1"}, {"--user", "ann"}}) {
    EXPECT_EQ(run(args), 2) << args[0];
    EXPECT_NE(err.find(args[0] + " is for one battle, not for --program"), std::string::npos) << err;
  }
}

}  // namespace
