#pragma once
// Battles whose battle file carries a script, and command blocks run on them
// the way the goals run theirs.
#include <string>
#include <vector>

#include "battle/commandlanguage.h"
#include "battlefixture.h"

class ScriptFixture : public BattleFixture {
 protected:
  RunnerOptions options{{0, 1, 2}, {3, 4}, {1, 1, 1}, 7};

  void SetUp() override {
    BattleFixture::SetUp();
    put("data/scenarios/mission/keep", "");
  }

  static std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
  }
  // Script lines start on file line 4, after these three.
  static constexpr int headerlines = 3;
  void battlefile(const std::vector<std::string>& script) { battlefile("header\r\n#\r\nadvanced\r\n" + joined(script), 0); }
  void battlefile(const std::string& content, int) { put("data/scenarios/test.dat", content); }

  BattleRunner& run(const std::vector<std::string>& script) {
    battlefile(script);
    return start(withbattle());
  }
  RunnerOptions withbattle() const {
    RunnerOptions o = options;
    o.battle = "test";
    return o;
  }

  // The error a script stops the battle start with. The battle without it
  // first makes every file the fleets ask for.
  FileError refused(const std::vector<std::string>& script) {
    start(options);
    runner.reset();
    battlefile(script);
    try {
      BattleRunner r(withbattle());
    } catch (const FileError& e) {
      return e;
    }
    ADD_FAILURE() << "the script was not refused";
    return FileError("", 0, "");
  }

  // A command block's ship commands, as the goals run them mid-battle.
  static void block(TForm1& f, const std::vector<std::string>& commands) {
    files::TextReader reader("data\\scenarios\\mission\\goal1.dat", joined(commands));
    CommandLines l(reader, "ENDGOAL");
    CommandRun run{l, CommandForm::goal, 0};
    l.next();
    while (l.line() != "ENDGOAL") {
      f.shipcommands(run);
      if (l.line() == "ADDSHIP") f.addshipcommand(run);
      if (l.line() != "ENDGOAL") l.next();
    }
  }
};
