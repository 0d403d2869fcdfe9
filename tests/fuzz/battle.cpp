// What a battle reads while it is built and played: a battle file's script
// and the goal files with their command blocks.
#include <memory>
#include <string>

#include "app/runner.h"
#include "battle/lod.h"
#include "frontend/battlefiles.h"
#include "frontend/fleetmap.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "tests/fuzz/entries.h"

namespace {

// The battle of a file, built as START builds it and played for a few ticks,
// so what the script set meets the battle loop.
void script(std::string_view bytes) {
  fuzz::writefile("\\data\\scenarios\\fuzz.dat", bytes);
  // The editor refuses a fleet the game cannot hold before a battle starts.
  if (!checkfleet(readbattleheader("fuzz.dat").fleets).empty()) return;
  RunnerOptions o;
  o.battle = "fuzz";
  o.effectslevel = 3;
  struct Cleared {
    ~Cleared() { soundclear(); }
  } cleared;
  BattleRunner battle(o);
  const KeyScript keys = KeyScript::parse("2 RETURN\n3-4 SPACE C V");
  for (int t = 0; t < 4 && battle.inbattle(); ++t) battle.step(keys);
}

// Goals are read mid-battle, one after another: one battle of a few ships
// takes each goal file as its first goal, checks it and runs both of its
// blocks. A battle over, or grown by the blocks' ships, gives way to a new one.
BattleRunner& goalbattle() {
  static std::unique_ptr<BattleRunner> battle;
  static int uses = 0;
  if (!battle || !battle->inbattle() || battle->form().lodecount > 12 || ++uses > 500) {
    battle.reset();
    soundclear();
    battle = std::make_unique<BattleRunner>(RunnerOptions{{0, 1}, {2, 3}, {1, 2}, 1});
    battle->step(KeyScript::parse("1 RETURN"));
    uses = 0;
  }
  return *battle;
}

void goal(std::string_view bytes) {
  fuzz::writefile("\\data\\scenarios\\mission\\goal1.dat", bytes);
  BattleRunner& battle = goalbattle();
  TForm1& f = battle.form();
  f.frozen = f.showtext = f.showpicture = 0;
  for (uint8_t& p : f.goalpending) p = 0;
  f.goalsactive = 1;
  f.goalpending[1] = 1;
  f.currentgoal = 0;
  fuzz::steps({[&] { f.dalsigoal(); }, [&] { f.checkgoal(*lode[1]); }, [&] { f.onfinish(1); },
               [&] { f.onfinish(0); }});
  battle.step(KeyScript());
}

}  // namespace

const std::vector<fuzz::Target> fuzz::battletargets = {{"script", script}, {"goal", goal}};
