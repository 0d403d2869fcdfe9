/*
 * Parses key scripts and plays a single battle without going through the menus. A script becomes
 * spans of held keys and events of one tick, which the runners query by tick number. BattleRunner
 * takes its fleets from option lists or from a battle file, checks them, puts a new form into the
 * state the editor's START would leave, and then runs one battle tick per step. The text dump of a
 * battle is a free function over the form, so that ProgramRunner can print the same lines.
 */
#include "app/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "app/fileformats.h"
#include "battle/lod.h"
#include "frontend/battlefiles.h"
#include "platform/app.h"
#include "platform/bmpwrite.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/gamemath.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through unchanged.
std::string upper(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return word;
}

// Read in both directions: parseevent looks up the kind for a word, eventword the word for a kind.
const std::pair<const char*, InputEvent::Kind> verbs[] = {{"KEY", InputEvent::press},
                                                          {"TYPE", InputEvent::typed},
                                                          {"MOVE", InputEvent::move},
                                                          {"CLICK", InputEvent::click},
                                                          {"WHEEL", InputEvent::wheel}};

// An event line of the key script: false when the word is no event's.
bool parseevent(KeyScript& script, const std::string& word, std::istringstream& words, int from, int to,
                int number) {
  const std::string verb = upper(word);
  auto found = std::find_if(std::begin(verbs), std::end(verbs), [&](const auto& v) { return verb == v.first; });
  if (found == std::end(verbs)) return false;
  auto fault = [number](const std::string& what) {
    return std::runtime_error("key script line " + std::to_string(number) + ": " + what);
  };
  // Only the two ends are compared, so 5-9 is refused here while 5-5 counts as one tick.
  if (from != to) throw fault(verb + " is an event of one tick, not of a range");
  InputEvent e;
  e.kind = found->second;
  e.tick = from;
  e.line = number;
  std::string rest;
  switch (e.kind) {
    case InputEvent::press: {
      std::string name;
      if (!(words >> name) || (e.key = input::keyfromname(name)) < 0)
        throw fault("KEY needs one key name, not \"" + name + "\"");
      break;
    }
    case InputEvent::typed:
      // One blank separates the word from the text, which keeps its own blanks.
      if (words.get() != ' ') throw fault("TYPE needs a text");
      // Takes the rest of the line as it stands: "12 TYPE  ab", with two blanks, types " ab".
      // Blanks at the end count too.
      std::getline(words, e.text);
      if (e.text.empty()) throw fault("TYPE needs a text");
      break;
    case InputEvent::move:
    case InputEvent::click:
      if (!(words >> e.x >> e.y) || e.x < 0 || e.x > 1023 || e.y < 0 || e.y > 767)
        throw fault(verb + " needs a position X 0..1023 and Y 0..767");
      if (e.kind == InputEvent::click && words >> rest) {
        if (upper(rest) != "RIGHT") throw fault("CLICK X Y takes only RIGHT after it, not \"" + rest + "\"");
        e.right = true;
      }
      break;
    case InputEvent::wheel:
      if (!(words >> e.x) || e.x == 0 || e.x < -100 || e.x > 100) throw fault("WHEEL needs notches -100..100, not 0");
      break;
  }
  // TYPE has already consumed its whole line. For the others a leftover word is an error, as in "7
  // CLICK 10 20 RIGHT now".
  if (e.kind != InputEvent::typed && words >> rest) throw fault("\"" + rest + "\" after the event");
  script.add(e);
  return true;
}

}  // namespace

const char* eventword(InputEvent::Kind kind) {
  for (const auto& [word, k] : verbs)
    if (k == kind) return word;
  return "?";
}

// Each line is a tick or a range, then either one event or the names of keys to hold. The line
// counter includes blank lines and comments, so the number in an error message is the line's place
// in the text. The first faulty line throws and no partial script is returned.
KeyScript KeyScript::parse(const std::string& text) {
  KeyScript script;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // getline leaves the carriage return of a CRLF line, which would otherwise end up in a TYPE
    // text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string ticks;
    if (!(words >> ticks) || ticks[0] == '#') continue;
    int from = 0, to = 0;
    char dash = 0;
    std::istringstream range(ticks);
    if (!(range >> from) || from < 1)
      throw std::runtime_error("key script line " + std::to_string(number) + ": bad tick \"" + ticks + "\"");
    to = from;
    // For "12-20" this reads from = 12, the dash and to = 20. The peek rejects anything behind the
    // second number, as in "12-20x", and "12x" fails because x is no dash.
    if (range >> dash) {
      if (dash != '-' || !(range >> to) || to < from || range.peek() != EOF)
        throw std::runtime_error("key script line " + std::to_string(number) + ": bad tick range \"" + ticks + "\"");
    }
    std::string name;
    // Ticks with nothing after them are accepted and do nothing. An event word is recognised only
    // in this first place; every later word of a holding line must be a key name.
    if (!(words >> name) || parseevent(script, name, words, from, to, number)) continue;
    do {
      int key = input::keyfromname(name);
      if (key < 0) throw std::runtime_error("key script line " + std::to_string(number) + ": unknown key \"" + name + "\"");
      script.hold(from, to, key);
    } while (words >> name);
  }
  return script;
}

void KeyScript::hold(int fromtick, int totick, int key) { spans_.push_back({fromtick, totick, key}); }

// Events of one tick keep their order in the script, so a MOVE written before a KEY is also
// delivered before it.
std::vector<InputEvent> KeyScript::eventsat(int tick) const {
  std::vector<InputEvent> out;
  for (const InputEvent& e : events_)
    if (e.tick == tick) out.push_back(e);
  return out;
}

// Both ends of a span are included: 10-12 holds the key for three ticks. Overlapping spans of the
// same key do no harm, as one match is enough.
bool KeyScript::held(int tick, int key) const {
  for (const Span& s : spans_)
    if (s.key == key && tick >= s.from && tick <= s.to) return true;
  return false;
}

// A KEY event also counts as held during its own tick, so code that polls the keys notices it.
// BattleRunner::step delivers no events, which makes this the one way a KEY line acts there.
bool KeyScript::down(int tick, int key) const {
  if (held(tick, key)) return true;
  return std::any_of(events_.begin(), events_.end(), [tick, key](const InputEvent& e) {
    return e.kind == InputEvent::press && e.tick == tick && e.key == key;
  });
}

// Completes a battle name with its extension: "alpha" becomes "alpha.dat" and "alpha.dat" stays.
// An empty result means refusal, either because the name is not plain or because nothing stands
// before the extension.
std::string battlefilename(const std::string& battle) {
  if (!files::isplainname(battle)) return {};
  const std::string dat = ".dat";
  bool has = battle.size() >= dat.size() && files::comparefilenames(battle.substr(battle.size() - dat.size()), dat) == 0;
  if (!has) return battle + dat;
  return battle.size() > dat.size() ? battle : std::string();
}

namespace {

// The fleets of the options' lists, as the editor's map would hold them.
FleetState listedfleets(const RunnerOptions& o, bool& untargeted) {
  // Checked before the narrowing to the fleet arrays' bytes.
  if (o.fleet1.size() > 9 || o.fleet2.size() > 9) throw std::runtime_error("a fleet has more than 9 ships");
  // Targets number the enemy ships from 1, and 0 stands for no target; with three enemies 0 to 3
  // pass.
  for (int t : o.targets)
    if (t < 0 || t > static_cast<int>(o.fleet2.size()))
      throw std::runtime_error("target " + std::to_string(t) + " is not an enemy ship");
  FleetState fleets;
  fleets.fleetcount[1] = static_cast<int32_t>(o.fleet1.size());
  fleets.fleetcount[2] = static_cast<int32_t>(o.fleet2.size());
  fleets.shipsonmap = static_cast<uint8_t>(o.fleet1.size() + o.fleet2.size());
  // The option lists count from 0 and the fleet arrays from 1, so the first listed ship goes into
  // slot 1.
  for (size_t i = 0; i < o.fleet1.size() && i < 9; ++i) fleets.fleettypes[1][i + 1] = o.fleet1[i];
  for (size_t i = 0; i < o.fleet2.size() && i < 9; ++i) fleets.fleettypes[2][i + 1] = o.fleet2[i];
  // A target list shorter than the fleet leaves the last ships without one: three ships with
  // targets 1,2 count as untargeted, just as an explicit 0 does.
  untargeted = o.targets.size() < o.fleet1.size();
  for (size_t i = 0; i < o.targets.size() && i < 9; ++i) {
    fleets.fleettargets[i + 1] = static_cast<uint8_t>(o.targets[i]);
    if (o.targets[i] == 0) untargeted = true;
  }
  return fleets;
}

// The fleets of a battle file's header; the file names the battle.
FleetState filefleets(const RunnerOptions& o, bool& untargeted) {
  if (!o.fleet1.empty() || !o.fleet2.empty() || !o.targets.empty())
    throw std::runtime_error("a battle file brings its own fleets and targets");
  std::string name = battlefilename(o.battle);
  if (name.empty()) throw std::runtime_error("\"" + o.battle + "\" is not a battle file name");
  FleetState fleets = readbattleheader(name).fleets;
  // Only side 1 is examined, the side that fleettargets describes.
  untargeted = false;
  for (int i = 1; i <= fleets.fleetcount[1]; ++i)
    if (fleets.fleettargets[i] == 0) untargeted = true;
  return fleets;
}

// What a login would have read from the player's files, or a new player's
// settings for a battle played by nobody.
void loginas(TForm1& form, const RunnerOptions& o) {
  UserEdit.Text = form.playername = o.user;
  // Without a user no player file is read, and the sound and effects levels come from the options;
  // with a user those two options are not applied.
  if (o.user.empty()) {
    form.soundslevel = o.soundslevel;
    form.effectslevel = o.effectslevel;
    return;
  }
  files::TextReader prestige(playerfile(o.user, "prestige.dat"), fileformat::playerfile);
  form.readprestige(prestige);
  form.readsettings();
}

}  // namespace

// Options and fleets are checked before the form exists, so a refusal there leaves nothing to
// undo. From the form's creation on, a failure has to be unwound by the catch block, because the
// destructor will not run.
BattleRunner::BattleRunner(const RunnerOptions& o) {
  if (o.soundslevel > 4 || o.effectslevel > 3) throw std::runtime_error("no such sound or effects level");
  bool untargeted = false;
  FleetState fleets = o.battle.empty() ? listedfleets(o, untargeted) : filefleets(o, untargeted);
  // As the editor's START: any ship without a target re-targets them all.
  if (untargeted && fleets.fleetcount[2] > 0) autotarget(fleets);
  std::string problem = checkfleet(fleets);
  if (!problem.empty() && !o.battle.empty())
    throw std::runtime_error(files::shownpath(battlefile(fleets.nazevbitvy)) + ": fleet refused: " + problem);
  if (!problem.empty()) throw std::runtime_error("fleet refused: " + problem);

  // A new run of the program: a quit that ended an earlier one is no part of it.
  app::resetquit();
  app::setinstantsleep(!o.live);
  form_ = new TForm1;
  Form1 = form_;
  try {
    form_->loadformresources();
    form_->FormCreate();
    // The battle is ticked directly by step, so the menu must not be left running beside it.
    form_->menutimer.Enabled = false;
    // As if the player had logged in and pressed START in the editor.
    form_->firstload = 0;
    form_->menustate = 3;
    loginas(*form_, o);
    // Seeded after the form's creation and the login, so random numbers drawn by those do not
    // shift the battle's sequence.
    RandSeed(o.seed);
    // FleetState is a base of TForm1; the cast replaces that part alone and keeps everything else
    // set up so far.
    static_cast<FleetState&>(*form_) = fleets;
    form_->freemenupictures();
    form_->startbattle();
  } catch (...) {
    app::setinstantsleep(false);
    freeships(*form_);
    delete form_;
    Form1 = nullptr;
    throw;
  }
}

BattleRunner::~BattleRunner() {
  app::resetquit();  // the quit that ended this run is not the next run's
  input::setkeysource(nullptr);
  app::setinstantsleep(false);
  freeships(*form_);
  delete form_;
  Form1 = nullptr;
}

// Ticks count from 1, so a script's tick 1 is the first step. The key source keeps a reference to
// the script, which must therefore stay alive until the next step or the runner's end. An
// exception from the tick reaches the caller.
void BattleRunner::step(const KeyScript& keys) {
  ++tick_;
  int t = tick_;
  input::setkeysource([&keys, t](int key) { return keys.down(t, key); });
  form_->TimerTimer();
}

namespace {

// An owner of 0 marks a ship; otherwise the owner's slot is added, as in "fighter 2 of 5". The
// target number is printed even when targetship finds nothing there, with "(empty)" behind it.
void appendship(std::string& out, const char* kind, int slot, int owner, const Tlod& s) {
  char line[512];
  const Tlod* t = targetship(s);
  std::snprintf(line, sizeof line,
                "%s %d%s%s side %d class \"%s\" x %.3f y %.3f heading %d speed %.3f shields %.1f/%.1f/%.1f/%.1f "
                "armour %.1f hull %.1f energy %d target %d%s\n",
                kind, slot, owner ? " of " : "", owner ? std::to_string(owner).c_str() : "", s.side,
                cp1250toutf8(s.classname).c_str(), s.x, s.y, s.heading, s.speed, s.shields[1], s.shields[2], s.shields[3],
                s.shields[4], s.armour, s.hull, s.energy, s.targetindex, t ? "" : " (empty)");
  out += line;
}

// Failure is tested first, so it wins if both conditions hold. Element 0 of goalpending is the
// failure mark, which is why the list of pending goals starts at 1.
const char* outcome(const GoalState& g) {
  if (g.goalpending[0] == 1) return "failed";
  if (g.goalsactive == 1 && g.goalsdone == 1) return "completed";
  return "running";
}

void appendgoals(std::string& out, const TForm1& f) {
  std::string pending;
  for (int g = 1; g <= 100; ++g)
    if (f.goalpending[g] == 1) pending += (pending.empty() ? "" : ",") + std::to_string(g);
  char line[512];
  std::snprintf(line, sizeof line,
                "goals active %d current %d pending %s failclock %d failcounter %d completeclock %d "
                "completecounter %d prestige %d outcome %s\n",
                f.goalsactive, f.currentgoal, pending.empty() ? "none" : pending.c_str(), f.failclock, f.failcounter,
                f.completeclock, f.completecounter, f.missionprestige, outcome(f));
  out += line;
  if (f.showtext != 1) return;
  // Lines keep their slot numbers, so with slots 1 and 3 filled the dump shows text 1 and text 3.
  // The ENDTEXT marker is left out.
  for (int u = 1; u <= 10; ++u)
    if (!f.displaytext[u].empty() && f.displaytext[u] != "ENDTEXT")
      out += "text " + std::to_string(u) + " \"" + cp1250toutf8(f.displaytext[u]) + "\"\n";
}

}  // namespace

std::string battlestate(const TForm1& form) {
  std::string out;
  // Ships appear in slot order, each followed by its fighters. Empty slots are skipped without
  // renumbering, so a ship keeps its number from one dump to the next.
  for (int i = 1; i <= form.lodecount; ++i) {
    if (!lode[i]) continue;
    appendship(out, "ship", i, 0, *lode[i]);
    for (int j = 1; j <= maxfighters; ++j)
      if (lode[i]->fighterused[j] == 1 && lode[i]->fighters[j]) appendship(out, "fighter", j, i, *lode[i]->fighters[j]);
  }
  // Battles without goals dump as they always did.
  if (form.goalsactive == 1 || form.showtext == 1) appendgoals(out, form);
  for (const std::string& line : form.resultlines) out += "result \"" + line + "\"\n";
  // The statistics page is added once the battle timer has stopped.
  if (!form.Timer.Enabled)
    for (int n = 1; n <= 59; ++n)
      if (!form.textlines[n].empty()) out += "page " + std::to_string(n) + " \"" + form.textlines[n] + "\"\n";
  return out;
}

std::string BattleRunner::state() const { return "tick " + std::to_string(tick_) + "\n" + battlestate(*form_); }

void BattleRunner::savesurface(const std::string& file) {
  int w = surfacewidth();
  // The vector must live until the encoding is done, as px points into it. Pixels are 16-bit 565
  // values stored row by row: at width 1024, x 3 and y 2 is element 2051.
  std::vector<uint16_t> frame = presentedpixels();
  const uint16_t* px = frame.data();
  std::vector<uint8_t> data = encodebmp24(w, surfaceheight(), [&](int x, int y) { return from565(px[y * w + x]); });
  files::writebinaryfile(file, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}
