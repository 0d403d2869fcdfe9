// The battle-file script: after the description's "#" and an "advanced"
// line, commands that change the battle the set-up has built, place map
// objects and write the goal files. Any limit it breaks stops the battle start
// with an error naming the battle file and line.
#include <string>
#include <vector>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "frontend/battlefiles.h"
#include "platform/files.h"
#include "platform/gamemath.h"

namespace {

constexpr int maxgoals = 100;

// The script's own commands; they exist only in a script, so a limit they
// break always stops the battle start.
struct ScriptRun {
  TForm1& form;
  files::TextReader& reader;
  CommandRun& run;
  std::vector<int> goalswritten;  // removed again when the script fails

  CommandLines& lines() { return run.lines; }
  void setobject();
  void setbackground();
  void setgoal();
  void checktargets();
};

void ScriptRun::setobject() {
  TForm1& f = form;
  if (f.scriptmlhoviny == 0) {  // the script's objects replace the random ones
    f.clearmapobjects();
    f.mlhovinyimages = 0;
  }
  if (f.mlhovinycount >= mlhovinykinds) throw lines().fault("a battle holds at most 21 map objects");
  int32_t id = lines().value();
  if (id < 1 || id > mlhovinykinds) throw lines().fault("no map object " + std::to_string(id));
  f.scriptmlhoviny = 1;
  f.mlhovinycount = static_cast<uint8_t>(f.mlhovinycount + 1);
  f.mlhovinypresent[id] = 1;
  f.mlhovinylist[f.mlhovinycount] = static_cast<uint8_t>(id);
  f.mlhovinyx[id] = Random(7000) - 3500;
  f.mlhovinyy[id] = Random(7000) - 3500;
  if (lines().next() == "SETOBJECTX") f.mlhovinyx[id] = f.originx + lines().value();
  if (lines().next() == "SETOBJECTY") f.mlhovinyy[id] = f.originy + lines().value();
}

void ScriptRun::setbackground() {
  const std::string& name = lines().next();
  if (!files::isplainname(name)) throw lines().fault("a background is a plain picture name: \"" + name + "\"");
  form.background = name;
}

void ScriptRun::setgoal() {
  TForm1& f = form;
  const int n = f.currentgoal;
  if (n > maxgoals) throw lines().fault("a battle holds at most 100 goals");
  f.goalsactive = 1;
  files::TextWriter w(goalfilename(n));
  goalswritten.push_back(n);
  w.writeint(n);
  f.goalpending[n] = 1;
  f.currentgoal = n + 1;
  // The end of the file ends the block without a closing line of its own.
  while (!reader.eof()) {
    const std::string& line = lines().next();
    w.writeline(line);
    if (line == "ENDGOAL" || line == "$") break;
  }
  if (reader.eof() && lines().line() != "ENDGOAL") lines().next();  // the "$" that ends the script
  w.commit();
}

void ScriptRun::checktargets() {
  for (int k = 1; k <= form.lodecount; ++k) {
    const ScriptTarget& t = form.scripttargets[k];
    if (t.line == 0 || (t.value >= 1 && t.value <= form.lodecount)) continue;
    throw FileError(reader.filename(), t.line, "no ship " + std::to_string(t.value) + " to target");
  }
}

}  // namespace

void TForm1::runscript() {
  files::TextReader reader(battlefile(nazevbitvy), fileformat::battlefile);
  CommandLines lines(reader, "$");
  CommandRun run{lines, CommandForm::script, 1};
  ScriptRun script{*this, reader, run, {}};
  for (ScriptTarget& t : scripttargets) t = {};
  try {
    bool header = false;
    while (!header && !reader.eof()) header = lines.next() == "#";
    currentgoal = 1;
    if (!header || lines.next() != "advanced") return;
    do {
      lines.next();
      if (lines.line() == "SETOBJECT") script.setobject();
      if (lines.line() == "SETBACKGROUND") script.setbackground();
      shipcommands(run);
      if (lines.line() == "ADDSHIP") addshipcommand(run);
      if (lines.line() == "SETGOAL") script.setgoal();
    } while (lines.line() != "$");
    script.checktargets();
  } catch (...) {
    // Nothing half-built: goal files of a battle that does not start go.
    for (int n : script.goalswritten) files::deletefile(goalfilename(n));
    throw;
  }
}
