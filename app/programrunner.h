#pragma once
// The whole program run headless: FormCreate, the splash, the menus and the
// battles that START begins, one tick of whichever timer runs at a time, with
// a script of held keys and input events. Every pause of the front end runs
// on a virtual clock, so a session of minutes takes moments and prints the
// same bytes every time.
#include <cstdint>
#include <string>

#include "app/form.h"
#include "app/runner.h"

struct ProgramOptions {
  uint32_t seed = 1;
  bool live = false;  // a real window and the real clock
};

class ProgramRunner {
 public:
  // Starts the program on the data folder beside it (the program folder must
  // be set first). Throws FileError for data the start cannot read.
  explicit ProgramRunner(const ProgramOptions& options);
  ~ProgramRunner();
  ProgramRunner(const ProgramRunner&) = delete;
  ProgramRunner& operator=(const ProgramRunner&) = delete;

  TForm1& form() { return *form_; }
  int tick() const { return tick_; }
  // Delivers the script's events of the next tick, then runs that tick of the
  // menu timer or of the battle timer with the keys the script holds. An
  // error ends the tick only, reported as the game reports it.
  void step(const KeyScript& keys);
  // The program ended by itself (through the credits) or no timer runs. A
  // quit request from outside (a closed window, a signal) is app::terminated.
  bool ended() const;
  // "tick N", the menu line
  //   menu state S user "NAME" prestige P fleet1 T,T fleet2 T,T
  // (a side without ships "none"), then the battle's lines while one runs.
  std::string state() const;

 private:
  void deliver(const InputEvent& e);

  TForm1* form_;
  int tick_ = 0;
  bool creditsended_ = false;
};
