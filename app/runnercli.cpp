// The battlerunner tool's command line.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <termios.h>
#include <unistd.h>

#include "app/programrunner.h"
#include "app/runner.h"
#include "battle/lod.h"
#include "battle/shiptypes.h"
#include "frontend/profiles.h"
#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/fileerror.h"
#include "platform/files.h"

namespace {

// Bounds the ticks in --ticks, --print and --bmp alike, so a tick that passed number() fits an
// int.
constexpr int maxticks = 1000000;  // over nine hours of battle at 33 ms a tick
// By shell custom 128 plus the signal number, and SIGINT is 2; a stop by SIGTERM returns the same
// value.
constexpr int interruptedstatus = 130;

// A fault of the command line itself: exit status 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What parse() makes of the command line. The option setters fill it one by one in the order
// given, and parse() checks combinations afterwards, so the fields agree with each other only once
// parse() has returned.
struct Settings {
  RunnerOptions run;
  int ticks = 1;
  std::string keyfile, timingfile, data;
  bool printall = false, help = false, listtypes = false, program = false, hashpassword = false;
  std::vector<std::string> given;  // every option, in order
  std::vector<int> printat;
  // Tick and file name. One tick may stand here several times, with a file for each.
  std::vector<std::pair<int, std::string>> bmps;
  std::vector<std::string> headlessonly;  // options given that a live run ignores
};

// The range check runs in long long, before a caller narrows the result to int, uint8_t or
// uint32_t, so the bounds passed must fit the caller's type.
long long number(const std::string& text, const std::string& what, long long lo, long long hi) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 with ptr short of
  // the end; comparing ptr with end refuses it. Leading blanks and a plus sign are refused too.
  if (ec == std::errc::invalid_argument || ptr != end || text.empty())
    throw UsageError(what + ": \"" + text + "\" is not a whole number");
  // A value too large for long long leaves v at 0, which may lie inside lo..hi, so the error code
  // has to be tested as well as the range.
  if (ec == std::errc::result_out_of_range || v < lo || v > hi)
    throw UsageError(what + ": " + text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
  return v;
}

// Splits at commas and returns at least one number. For "4,7" the first pass takes "4" and sets
// from to 2, the second finds no comma, takes "7" and returns. "", "4," and "4,,7" all meet an
// empty item and are refused.
std::vector<int> numbers(const std::string& list, const std::string& what, int lo, int hi) {
  std::vector<int> out;
  size_t from = 0;
  while (true) {
    size_t comma = list.find(',', from);
    std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (item.empty()) throw UsageError(what + ": an empty item in \"" + list + "\"");
    out.push_back(static_cast<int>(number(item, what, lo, hi)));
    if (comma == std::string::npos) return out;
    from = comma + 1;
  }
}

// The result is not empty, because numbers() refuses an empty list; parse() relies on this when it
// reads an empty fleet as "option not given".
std::vector<int> fleet(const std::string& list, const std::string& what) {
  std::vector<int> types = numbers(list, what, 0, shiptypecount - 1);
  if (types.size() > 9) throw UsageError(what + ": a fleet holds 1 to 9 ships, not " + std::to_string(types.size()));
  return types;
}

// A name typed at a terminal is UTF-8; the game's names are single-byte.
std::string gametext(const std::string& arg, const char* option) {
  // Bytes that are not valid UTF-8 are taken to be in the game's single-byte encoding already and
  // pass unchanged.
  if (!isutf8(arg)) return arg;
  std::string text = utf8tocp1250(arg);
  // Converting back and comparing shows whether a letter was lost on the way: if the text differs
  // from the argument, the name would have meant another file or player.
  if (cp1250toutf8(text) != arg)
    throw UsageError(std::string(option) + ": \"" + arg + "\" holds a letter the game's names cannot");
  return text;
}

// A name from the command line as a message may show it: control characters
// would reach the terminal.
std::string shown(const std::string& name) {
  // Works on bytes and leaves those from 0x80 up alone, so UTF-8 letters survive. The cast matters
  // where char is signed: without it such bytes would be negative, count as below 0x20 and turn
  // into question marks.
  std::string out = name;
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return out;
}

// One row of the option table. parse() uses name, value, headlessonly and set, while usage()
// prints name, value and help, so a new option needs just a row here and its field in Settings.
struct Option {
  const char* name;
  const char* value;  // nullptr for a switch
  const char* help;   // lines after the first are indented under it
  bool headlessonly;
  void (*set)(Settings& s, const std::string& value);
};

// The help text lists the options in this order. The setters check a single value on its own;
// rules between options belong in parse(), since a setter cannot know what comes later on the
// line.
const Option options[] = {
    {"--fleet1", "T,T,...",
     "ship types (0..80) of the player's side, the first is\nyours; a fleet holds 1 to 9 ships", false,
     [](Settings& s, const std::string& v) { s.run.fleet1 = fleet(v, "--fleet1"); }},
    {"--fleet2", "T,T,...", "ship types (0..80) of the enemy side, 1 to 9 ships", false,
     [](Settings& s, const std::string& v) { s.run.fleet2 = fleet(v, "--fleet2"); }},
    {"--targets", "N,N,...",
     "enemy number (1-based) each player ship targets; a missing\n"
     "or 0 entry gives every ship a target by the editor's rule",
     false, [](Settings& s, const std::string& v) { s.run.targets = numbers(v, "--targets", 0, 9); }},
    {"--battle", "NAME",
     "a battle file of data/scenarios/, NAME or NAME.dat: its\n"
     "header gives the fleets and targets (0: the editor's rule)\n"
     "and its script runs; no --fleet1, --fleet2 or --targets",
     false, [](Settings& s, const std::string& v) {
       // An empty name would read as no battle file at all.
       if (v.empty()) throw UsageError("--battle: \"\" is not a plain file name");
       s.run.battle = gametext(v, "--battle");
     }},
    {"--seed", "N", "seed of the random generator, 0..4294967295 (default 1)", false,
     [](Settings& s, const std::string& v) {
       // 4294967295 does not fit a 32-bit int, but number() works in long long, so the cast loses
       // nothing.
       s.run.seed = static_cast<uint32_t>(number(v, "--seed", 0, UINT32_MAX));
     }},
    {"--effects", "N", "effects level 0..3: off, map objects, simple smoke, complex\nsmoke (default 2, a new player's)",
     false, [](Settings& s, const std::string& v) {
       s.run.effectslevel = static_cast<uint8_t>(number(v, "--effects", 0, 3));
     }},
    {"--sound", "N", "sound level 0..4: off, 25%, 50%, 75%, 100% (default 1,\na new player's)", false,
     [](Settings& s, const std::string& v) {
       s.run.soundslevel = static_cast<uint8_t>(number(v, "--sound", 0, 4));
     }},
    {"--user", "NAME",
     "play as that player of data/settings/ (prestige and\n"
     "settings from the player's files); leaving the battle (Q\n"
     "while paused) records it there and ends the run",
     false, [](Settings& s, const std::string& v) {
       // Checked before conversion, and shown() cleans the name for the message because a refused
       // name may hold control characters.
       if (!files::isplainname(v)) throw UsageError("--user: \"" + shown(v) + "\" is not a plain file name");
       s.run.user = gametext(v, "--user");
     }},
    {"--ticks", "N", "ticks to run, 1..1000000 (default 1)", true,
     [](Settings& s, const std::string& v) { s.ticks = static_cast<int>(number(v, "--ticks", 1, maxticks)); }},
    {"--keys", "FILE",
     "key script: held keys \"TICK NAME...\" or \"FROM-TO NAME...\",\n"
     "e.g. \"1 RETURN\" or \"5-40 NUMPAD8 SPACE\"; \"#\" comments;\n"
     "events of one tick: \"TICK KEY NAME\" (a press), and with\n"
     "--program \"TICK TYPE text\", \"TICK MOVE X Y\", \"TICK CLICK\n"
     "X Y\" (RIGHT after it: the right button), \"TICK WHEEL N\"",
     true, [](Settings& s, const std::string& v) { s.keyfile = v; }},
    {"--print", "LIST", "ticks to print the state at, e.g. \"1,50,100\", or \"all\";\ndefault: the last tick", true,
     [](Settings& s, const std::string& v) {
       // A second --print replaces the first, unlike --bmp, which adds up. With "all" the list
       // stays empty and printall alone decides.
       s.printall = v == "all";
       s.printat = s.printall ? std::vector<int>{} : numbers(v, "--print", 1, maxticks);
     }},
    {"--bmp", "TICK:FILE", "write the screen of that tick as a BMP, text boxes\nincluded (repeatable)", true,
     [](Settings& s, const std::string& v) {
       // The first colon splits, so the file name may hold more of them: "100:a:b.bmp" is tick 100
       // and file "a:b.bmp". An empty tick, as in ":a.bmp", is refused by number().
       size_t colon = v.find(':');
       if (colon == std::string::npos || colon + 1 == v.size())
         throw UsageError("--bmp needs TICK:FILE, e.g. 100:shot.bmp");
       int tick = static_cast<int>(number(v.substr(0, colon), "--bmp tick", 1, maxticks));
       s.bmps.push_back({tick, v.substr(colon + 1)});
     }},
    {"--timing", "FILE", "write the time of each tick (ms) there instead of stderr", true,
     [](Settings& s, const std::string& v) { s.timingfile = v; }},
    {"--data", "FOLDER", "the folder that holds data/ (default: the program's)", false,
     [](Settings& s, const std::string& v) { s.data = v; }},
    {"--program", nullptr,
     "start the whole program instead of one battle: splash,\n"
     "menus and the battles START begins, pauses on a virtual\n"
     "clock; --ticks counts the ticks of either timer and the\n"
     "run ends early when the program does",
     false, [](Settings& s, const std::string&) { s.program = true; }},
    {"--live", nullptr,
     "open a real window and play at the game's own pace; a\n"
     "battle's run ends when it goes back to the menu",
     false,
     [](Settings& s, const std::string&) { s.run.live = true; }},
    {"--list-types", nullptr, "list the ship types with their class names and stop", false,
     [](Settings& s, const std::string&) { s.listtypes = true; }},
    {"--hash-password", nullptr,
     "read a password from standard input and print its hash\n"
     "line for data/game/creators.dat; takes no other option",
     false, [](Settings& s, const std::string&) { s.hashpassword = true; }},
    {"--help", nullptr, "this text", false, [](Settings& s, const std::string&) { s.help = true; }},
};

std::string usage() {
  std::string text = R"(usage: battlerunner [options]

Builds a battle from two fleet lists or a battle file with the game's own start
routine and runs it, headless (printing the state of every ship)
or in a window with --live. With --program it starts the whole program
instead, at the splash, and plays the key script at the menus and battles.

)";
  for (const Option& o : options) {
    // "  --ticks N" is 11 characters and gets 11 blanks, so its help starts at column 22. At 21
    // characters one blank still separates the two.
    std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
    // The help column starts at 22; a longer option stands on a line of its own.
    if (left.size() > 21) text += left + "\n", left.clear();
    std::istringstream lines(o.help);
    // left is cleared after the first help line, so the following ones are padded with the full 22
    // blanks and line up under it.
    for (std::string line; std::getline(lines, line); left.clear())
      text += left + std::string(22 - left.size(), ' ') + line + "\n";
  }
  text += R"(
A battle needs both --fleet1 and --fleet2, or --battle (or --program, with
none of them nor --sound, --effects and --user); --ticks, --keys,
--print, --bmp and --timing are for a headless run. A headless run ends
early, printing the state of that tick, when its battle goes back to the menu
(Q while paused or on the quote screen) or, with --program, when the program
ends. The same seed and keys
print the same bytes on every run. Exit status: 0 done, 1 a data or write
fault, 2 a fault of the command line, 130 interrupted (Ctrl-C or SIGTERM;
nothing half-done is written).

The state of a tick is the line "tick N", then a line per ship ("ship S side
... class ... target T") and fighter ("fighter F of S ..."). A battle with
goals, or one showing a mission text, adds the line
  goals active A current G pending P failclock F failcounter N
        completeclock C completecounter N prestige M outcome O
(one line; P the pending goals, e.g. "1,3", or "none"; O "running",
"completed" or "failed") and a line text U "LINE" for each line U (1..10)
of the mission text on the screen. Once a result screen is drawn, a line
result "TEXT" follows for each of its texts; once the battle is left, a line
page N "TEXT" for each line of the statistics page it leaves for the editor.
With --program the line after "tick N" is
  menu state S user "NAME" prestige P fleet1 T,T,... fleet2 T,T,...
(S 1 splash, 2 login, 3 editor, 4 credits; a side without ships "none"),
and the battle's lines follow while a battle runs.
)";
  return text;
}

std::string ships(size_t n) { return std::to_string(n) + (n == 1 ? " ship" : " ships"); }

// Works in two passes: the loop looks up each option and runs its setter, then the checks below
// compare the options with each other. Faults leave as UsageError, which runnermain turns into
// status 2.
Settings parse(int argc, char** argv) {
  Settings s;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "-h") a = "--help";
    const Option* o =
        std::find_if(std::begin(options), std::end(options), [&a](const Option& x) { return a == x.name; });
    if (o == std::end(options)) throw UsageError("unknown option " + a + " (see --help)");
    std::string value;
    // The next argument is the value whatever it looks like, even with leading dashes; the ++i
    // keeps the loop from reading it as an option.
    if (o->value) {
      if (i + 1 >= argc) throw UsageError(a + " needs a value");
      value = argv[++i];
    }
    o->set(s, value);
    s.given.push_back(a);
    if (o->headlessonly) s.headlessonly.push_back(a);
  }
  if (s.hashpassword && s.given.size() > 1) throw UsageError("--hash-password stands alone");
  // These three need no battle, so they return before the fleet checks; otherwise "--help" alone
  // would fail for want of fleets.
  if (s.help || s.listtypes || s.hashpassword) return s;
  // Looks for the option's name rather than its value, because a value equal to the default, such
  // as "--effects 2", leaves no trace in s.run.
  auto given = [&s](const char* option) {
    return std::find(s.given.begin(), s.given.end(), option) != s.given.end();
  };
  if (!s.run.user.empty() && (given("--sound") || given("--effects")))
    throw UsageError("--user plays with the player's own settings: not with --sound or --effects");
  if (s.program) {
    for (const char* battleonly : {"--fleet1", "--fleet2", "--targets", "--battle", "--sound", "--effects", "--user"})
      if (given(battleonly))
        throw UsageError(std::string(battleonly) + " is for one battle, not for --program (the menus choose)");
  } else if (!s.run.battle.empty()) {
    // An empty list does mean "not given" here, as numbers() cannot return one.
    if (!s.run.fleet1.empty() || !s.run.fleet2.empty() || !s.run.targets.empty())
      throw UsageError("--battle brings its own fleets and targets: not with --fleet1, --fleet2 or --targets");
    if (battlefilename(s.run.battle).empty())
      throw UsageError("--battle: \"" + shown(s.run.battle) + "\" is not a plain file name");
  } else if (s.run.fleet1.empty() || s.run.fleet2.empty()) {
    throw UsageError("both --fleet1 and --fleet2 are needed");
  }
  // With --program or --battle the targets are empty by now, so this check and the next pass
  // without effect.
  if (s.run.targets.size() > s.run.fleet1.size())
    throw UsageError("--targets: " + std::to_string(s.run.targets.size()) + " targets, but --fleet1 has " +
                     ships(s.run.fleet1.size()));
  // Entries are 1-based and 0 means a target by the editor's rule, so 0 passes. With "--fleet2
  // 3,4" the entries 1 and 2 are allowed and 3 is refused.
  for (int t : s.run.targets)
    if (t > static_cast<int>(s.run.fleet2.size()))
      throw UsageError("--targets: enemy " + std::to_string(t) + ", but --fleet2 has " + ships(s.run.fleet2.size()));
  // Names the first such option in the order of the command line.
  if (s.run.live && !s.headlessonly.empty())
    throw UsageError(s.headlessonly.front() + " does not apply to a --live battle");
  const std::string lasttick = "--ticks " + std::to_string(s.ticks);
  for (int t : s.printat)
    if (t > s.ticks) throw UsageError("--print: tick " + std::to_string(t) + " is past " + lasttick);
  for (const auto& b : s.bmps)
    if (b.first > s.ticks) throw UsageError("--bmp: tick " + std::to_string(b.first) + " is past " + lasttick);
  // Must follow the loop over options, since --ticks may come after --print: "--ticks 50" without
  // --print prints tick 50.
  if (!s.printall && s.printat.empty()) s.printat.push_back(s.ticks);
  return s;
}

// Messages carry the user's paths (UTF-8) or the game's own single-byte text.
std::string printable(const std::string& message) { return isutf8(message) ? message : cp1250toutf8(message); }

// Every type's class name, read from its ship file by the game's own reader.
int listtypes(std::ostream& out, std::ostream& err) {
  // Serves only for its ship file reader; no battle is built, and runnermain calls this before
  // app::init.
  TForm1 form;
  // A type that fails to load is reported and the loop goes on, so one bad ship file still lets
  // the others be listed, with status 1 at the end.
  int status = 0;
  for (int t = 0; t < shiptypecount; ++t) {
    try {
      Tlod ship(0, 255, 0, 0);
      form.nactilod(ship, typlodefile(t));
      out << t << "\t" << cp1250toutf8(ship.classname) << "\n";
    } catch (const std::exception& e) {
      err << "battlerunner: type " << t << ": " << printable(e.what()) << "\n";
      status = 1;
    }
  }
  return status;
}

// A password typed at a terminal is not shown.
struct HiddenInput {
  // True only once echo has really been switched off; the destructor then knows that saved holds
  // settings to put back.
  bool hidden = false;
  termios saved{};
  explicit HiddenInput(bool terminal) {
    if (!terminal || ::tcgetattr(STDIN_FILENO, &saved) != 0) return;
    termios quiet = saved;
    // Only the echo goes. Line editing stays on, so backspace still works while typing.
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    hidden = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~HiddenInput() {
    if (hidden) ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  }
};

// One line of the password as the password box would hold it (typed letters
// lower case, at most its 20 characters), so the hash printed is one a player
// can log in with.
int printpasswordhash(std::istream& in, bool terminal, std::ostream& out, std::ostream& err) {
  std::string line;
  {
    // The inner block ends the object's life right after the line is read, so echo is back before
    // the hash or a fault is printed.
    HiddenInput hide(terminal);
    // The prompt goes to err, which leaves only the hash line on out when that is redirected to a
    // file. The line break afterwards replaces the Enter that was not echoed.
    if (terminal) err << "password: " << std::flush;
    std::getline(in, line);
    if (terminal) err << "\n";
  }
  // Piped text with CRLF line ends leaves a carriage return that is no part of the password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::string typed;
  // Converted first, so that one letter is one byte: the limit of 20 below counts letters, not
  // UTF-8 bytes. An "ą" takes two bytes in line but one in typed.
  for (char c : utf8tocp1250(line)) typed += static_cast<char>(cp1250lower(static_cast<uint8_t>(c)));
  std::string fault;
  if (!isutf8(line)) fault = "the password is no UTF-8 text";
  else if (typed.empty()) fault = "no password given (an empty one would let anyone in)";
  else if (typed.size() > 20) fault = "longer than the password box's 20 characters";
  else if (std::any_of(typed.begin(), typed.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
    fault = "a control character cannot be typed into the password box";
  if (!fault.empty()) {
    err << "battlerunner: --hash-password: " << fault << "\n";
    return 2;
  }
  out << hashpassword(typed) << "\n";
  return 0;
}

// No file name gives an empty script, so the run goes on with no key held. An unreadable file or a
// bad script line throws std::runtime_error, which ends in status 1, not 2.
KeyScript readkeys(const std::string& file) {
  if (file.empty()) return {};
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read the key script " + file);
  std::stringstream text;
  text << in.rdbuf();
  return KeyScript::parse(text.str());
}

// A battle reads no mouse and no text box: such an event in a battle's
// script would do nothing, and say nothing of it.
void battlekeysonly(const KeyScript& keys) {
  for (const InputEvent& e : keys.events())
    if (e.kind != InputEvent::press)
      throw UsageError("key script line " + std::to_string(e.line) + ": " + eventword(e.kind) +
                       " is for the menus of --program; a battle reads no mouse and no text box");
}

// A long run should not end in a file that cannot be written: a missing folder
// is found before the first tick.
void checkfolders(const Settings& s) {
  // An unset timing file stays in the list as an empty string and is skipped below.
  std::vector<std::string> outputs = {s.timingfile};
  for (const auto& b : s.bmps) outputs.push_back(b.second);
  for (const std::string& file : outputs) {
    // "out/shot.bmp" asks for the folder "out"; a bare "shot.bmp" has an empty parent and needs no
    // check. The error code form of is_directory returns false on a fault instead of throwing.
    std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    if (!file.empty() && !folder.empty() && !std::filesystem::is_directory(folder, ec))
      throw FileError(file, 0, "cannot write the file");
  }
}

// A run ends before its last tick when the battle goes back to the menu, or
// when the program ends.
bool ended(const BattleRunner& runner) { return !runner.inbattle(); }
// The pair of overloads lets runheadless ask either runner the same question.
bool ended(const ProgramRunner& runner) { return runner.ended(); }

// Runner is a BattleRunner or a ProgramRunner: it needs step() and state(), and an overload of
// ended().
template <class Runner>
int runheadless(const Settings& s, const KeyScript& keys, Runner& runner, std::ostream& out, std::ostream& err) {
  checkfolders(s);
  std::string timing;
  for (int t = 1; t <= s.ticks; ++t) {
    if (app::pollterminated()) {
      err << "battlerunner: interrupted before tick " << t << "\n";
      return interruptedstatus;
    }
    // The steady clock does not jump when the system time is set. Only step() is timed; printing
    // and writing pictures fall outside.
    auto start = std::chrono::steady_clock::now();
    runner.step(keys);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A quit request inside the tick may have cut it short: nothing of it is
    // kept. The program's own end through the credits is no interruption.
    if (app::terminated() && !ended(runner)) {
      err << "battlerunner: interrupted in tick " << t << "\n";
      return interruptedstatus;
    }
    std::string line = "tick " + std::to_string(t) + " " + std::to_string(ms) + " ms\n";
    // Kept in memory until the loop is over, so an interrupted run leaves no timing file.
    if (s.timingfile.empty()) err << line;
    else timing += line;
    // The tick that ends the run is printed even if it was not asked for: with "--ticks 100" and a
    // battle left at tick 40, the state of tick 40 comes out.
    if (ended(runner) || s.printall || std::find(s.printat.begin(), s.printat.end(), t) != s.printat.end())
      out << runner.state();
    // No break after a match, because several files may want the same tick.
    for (const auto& b : s.bmps)
      if (b.first == t) BattleRunner::savesurface(b.second);
    // Leaves the loop rather than the function, so the timings of a run that ended early are still
    // written.
    if (ended(runner)) break;
  }
  if (!s.timingfile.empty()) files::writebinaryfile(s.timingfile, timing);
  return 0;
}

// A live battle ends with its battle, as a headless one does: the editor it
// goes back to would have nobody logged in and no mouse.
void playlive(BattleRunner& runner) {
  TForm1& f = runner.form();
  // The tick runs first and Enabled is read after it, since it is the tick that may send the
  // battle back to the menu. The lambda holds a reference to the form, so the runner must outlive
  // app::run.
  f.Timer.OnTimer = [&f] {
    f.TimerTimer();
    if (!f.Timer.Enabled) app::terminate();
  };
  app::run({&f.Timer});
}
// The whole program needs both timers, one for the menus and one for the battles; its end is left
// to the program itself.
void playlive(ProgramRunner& runner) { app::run({&runner.form().menutimer, &runner.form().Timer}); }

template <class Runner>
int play(const Settings& s, const KeyScript& keys, Runner& runner, std::ostream& out, std::ostream& err) {
  // A live run has no script to pass on: --keys is a headless option, and parse() refuses it
  // together with --live.
  if (!s.run.live) return runheadless(s, keys, runner, out, err);
  playlive(runner);
  return 0;
}

}  // namespace

int runnermain(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // HiddenInput changes the terminal on standard input itself, whatever stream is passed as in, so
  // terminal should be true only when both are the same.
  return runnermain(argc, argv, std::cin, ::isatty(STDIN_FILENO) == 1, out, err);
}

int runnermain(int argc, char** argv, std::istream& in, bool terminal, std::ostream& out, std::ostream& err) {
  Settings s;
  try {
    s = parse(argc, argv);
  } catch (const UsageError& e) {
    // Printed as it stands, whereas data faults go through printable(), because they may carry the
    // game's single-byte text.
    err << "battlerunner: " << e.what() << "\n";
    return 2;
  }
  if (s.help) {
    out << usage();
    return 0;
  }
  if (s.hashpassword) {
    try {
      return printpasswordhash(in, terminal, out, err);
    } catch (const std::exception& e) {
      err << "battlerunner: " << e.what() << "\n";
      return 1;
    }
  }
  // Has to come before listtypes and the runners, which read their files from the data folder.
  if (!s.data.empty()) files::setprogramfolder(s.data);
  if (s.listtypes) return listtypes(out, err);
  // The script is read and checked before app::init, so a fault in it ends the run before the
  // platform is started.
  KeyScript keys;
  try {
    keys = readkeys(s.keyfile);
    // Only a single battle is held to key presses; with --program the menus take text and mouse
    // events too. The UsageError thrown here must be caught ahead of std::exception, its base, or
    // the status would be 1 instead of 2.
    if (!s.program) battlekeysonly(keys);
  } catch (const UsageError& e) {
    err << "battlerunner: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << "battlerunner: " << printable(e.what()) << "\n";
    return 1;
  }
  // Declared at function level so that the drivers are in place before app::init and last until
  // after app::shutdown.
  std::optional<app::DummyDrivers> drivers;
  if (!s.run.live) drivers.emplace();
  if (!app::init("Voidfront battle runner")) return 1;
  int status = 0;
  try {
    if (s.program) {
      // The runner lives in this inner block, so it is destroyed before app::shutdown, also when
      // an exception leaves the block. Only the seed and the live flag are passed on, as the menus
      // choose the rest.
      ProgramRunner runner({s.run.seed, s.run.live});
      status = play(s, keys, runner, out, err);
    } else {
      BattleRunner runner(s.run);
      status = play(s, keys, runner, out, err);
    }
  } catch (const std::exception& e) {
    err << "battlerunner: " << printable(e.what()) << "\n";
    status = 1;
  }
  // Reached after a fault as well, since the handler above only sets the status and does not
  // return.
  app::shutdown();
  return status;
}
