#pragma once
// Battles whose battle file carries a script, and command blocks run on them
// the way the goals run theirs.
#include <string>
#include <vector>

#include "battle/commandlanguage.h"
#include "battlefixture.h"
#include "frontend/playerfiles.h"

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
  // The file's header holds the fleets of `options`.
  std::vector<std::string> header() const {
    std::vector<std::string> h = {std::to_string(options.fleet1.size() + options.fleet2.size()),
                                  std::to_string(options.fleet1.size()), std::to_string(options.fleet2.size())};
    for (size_t i = 0; i < options.fleet1.size(); ++i) {
      h.push_back(std::to_string(options.fleet1[i]));
      h.push_back(std::to_string(i < options.targets.size() ? options.targets[i] : 0));
    }
    for (int t : options.fleet2) h.push_back(std::to_string(t));
    for (int32_t v : {0, checkvalue(0), 0, checkvalue(0)}) h.push_back(std::to_string(v));
    return h;
  }
  // Script lines follow the header and these three: a description, "#", "advanced".
  const int headerlines = static_cast<int>(header().size()) + 3;
  void battlefile(const std::vector<std::string>& script) { battlefile("header\r\n#\r\nadvanced\r\n" + joined(script), 0); }
  // Everything after the header: description, "#" and script.
  void battlefile(const std::string& content, int) { put("data/scenarios/test.dat", joined(header()) + content); }

  BattleRunner& run(const std::vector<std::string>& script) {
    battlefile(script);
    return start(withbattle());
  }
  RunnerOptions withbattle() const {
    RunnerOptions o;
    o.seed = options.seed;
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
