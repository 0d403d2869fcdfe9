#pragma once
// The headless battle runner: builds a battle from two fleet lists or from a
// battle file's header through the game's own start routine, runs ticks of the battle loop with a script of held
// keys, and prints the state of every ship. Tests, benchmarks and the
// battlerunner tool all drive the game through it.
#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"

struct RunnerOptions {
  std::vector<int> fleet1, fleet2;  // ship types; fleet1[0] is the player's ship
  std::vector<int> targets;         // per player ship, 1-based enemy; empty or 0 = auto-target
  uint32_t seed = 1;
  bool live = false;  // a real window at the game's own pace
  uint8_t soundslevel = newplayersoundslevel;    // 0..4
  uint8_t effectslevel = newplayereffectslevel;  // 0..3: map objects from 1 on
  // A battle file of the data folder's scenarios, named with or without
  // ".dat": its header gives the fleets and targets (fleet1, fleet2 and
  // targets stay empty) and its script runs in the set-up.
  std::string battle = {};
  // A player of the data folder's settings: the battle is played with that
  // player's prestige and settings (not the two levels above), and leaving it
  // records it in the player's files. Empty: no player file is read or written.
  std::string user = {};
};

// The file name of a battle named with or without ".dat"; empty for a name
// that is no plain file name of the scenario folder.
std::string battlefilename(const std::string& battle);

// Keys held per tick, from lines such as "5 SPACE", "10-40 NUMPAD8 SHIFT" or
// "# comment". Ticks count from 1. A line whose second word is KEY, TYPE,
// MOVE, CLICK or WHEEL (none of them a key name) is one input event at one
// tick instead: "7 KEY RETURN" a key press (down through that tick, and a
// key for the text box with the focus), "7 TYPE some text" text
// typed into that box (everything after the one blank), "7 MOVE X Y" the mouse
// moved, "7 CLICK X Y" moved and the left button pressed there ("7 CLICK X Y
// RIGHT" the right one), "7 WHEEL N" the wheel turned N notches (negative:
// towards the player). Positions are back-surface pixels. A battle run
// reads the key presses only: a battle reads no mouse and no text box.
struct InputEvent {
  enum Kind { press, typed, move, click, wheel };
  Kind kind = press;
  int tick = 0;
  int line = 0;  // of the script
  int key = 0;  // press
  std::string text;  // typed
  int x = 0, y = 0;    // move, click; wheel: notches in x
  bool right = false;  // click
};

class KeyScript {
 public:
  KeyScript() = default;
  // Throws std::runtime_error naming the line for a bad tick, key name or event.
  static KeyScript parse(const std::string& text);
  void hold(int fromtick, int totick, int key);
  bool held(int tick, int key) const;
  // Held, or pressed by a KEY event of that tick: down through the tick.
  bool down(int tick, int key) const;
  void add(const InputEvent& event) { events_.push_back(event); }
  // The events of one tick, in script order, and all of them.
  std::vector<InputEvent> eventsat(int tick) const;
  const std::vector<InputEvent>& events() const { return events_; }

 private:
  struct Span {
    int from, to, key;
  };
  std::vector<Span> spans_;
  std::vector<InputEvent> events_;
};

// The word of an event kind in the script: "KEY", "TYPE", ...
const char* eventword(InputEvent::Kind kind);

// The state lines of the ships and fighters of the running battle, and its
// goal lines (see BattleRunner::state).
std::string battlestate(const TForm1& form);

// One battle at a time: the ship array is global.
class BattleRunner {
 public:
  // Starts the game's start-up on the data folder beside the program (the
  // program folder must be set first) and builds the battle. Throws
  // std::runtime_error for options or a fleet the check refuses, FileError
  // for data (a battle file's header among them).
  explicit BattleRunner(const RunnerOptions& options);
  ~BattleRunner();
  BattleRunner(const BattleRunner&) = delete;
  BattleRunner& operator=(const BattleRunner&) = delete;

  TForm1& form() { return *form_; }
  int tick() const { return tick_; }
  // False once the battle has gone back to the menu (Q on a frozen battle).
  bool inbattle() const { return form_->Timer.Enabled; }
  // Runs one battle tick with the keys the script holds or presses at it.
  void step(const KeyScript& keys);
  // "tick N", then one line per ship and fighter: slot, side, class (UTF-8),
  // position, heading, speed, shields, armour, hull, energy, target. Then,
  // only in a battle with goals or while a mission text shows, the goal line
  //   goals active A current G pending P failclock F failcounter N
  //   completeclock C completecounter N prestige M outcome O
  // (one line; P the pending goals as "1,3" or "none"; O "running",
  // "completed" or "failed") and one line per mission text line shown,
  //   text U "LINE"
  // with U its place 1..10 (empty and ENDTEXT lines are not shown). Once a
  // result screen was drawn, one line per text it drew in the last tick
  // that drew one,
  //   result "TEXT"
  // and once the battle has gone back to the menu, the statistics page it
  // left for the editor, one line per text line N (1..59),
  //   page N "TEXT"
  std::string state() const;
  // Writes the screen as the player sees it (the back surface with the text
  // boxes over it) as a 24-bit BMP file, whole or not at all; the path is
  // taken as given. Throws FileError.
  static void savesurface(const std::string& file);

 private:
  TForm1* form_;
  int tick_ = 0;
};

// The battlerunner tool's command line; returns the exit status.
int runnermain(int argc, char** argv, std::ostream& out, std::ostream& err);
// As above, with standard input given (a terminal: input typed is not shown).
int runnermain(int argc, char** argv, std::istream& in, bool terminal, std::ostream& out, std::ostream& err);
