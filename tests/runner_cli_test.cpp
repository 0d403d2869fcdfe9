// The battlerunner's command line: what it refuses, what it writes, how it ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "app/runner.h"
#include "frontend/profiles.h"
#include "battlefixture.h"
#include "platform/app.h"
#include "platform/input.h"
#include "runnermain.h"
#include "platform/sound.h"
#include "testfolder.h"

namespace {

// Checks the battlerunner from its command line down to its battles: tables of cases feed the
// parameterized suites, and a plain test covers what needs several steps. Command lines go through
// runmain, inside the test's process, which hands back the exit status and both output texts for
// comparison. The signal suite spawns the built program instead, because the signal must hit a
// process of its own. Tests with a temporary folder also count what is left in `root`, so a stray
// temporary file fails them. Drivers, clock and key source belong to the whole process, so a test
// that changes them puts them back.
struct CliCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* message;  // expected in what it prints, standard error or output
};

// GoogleTest prints a failed case's parameter through this; without it the report would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const CliCase& c) { return os << c.name; }

// One ship against one ship, a complete battle by itself, so that an appended option is the sole
// thing left to refuse. Messages such as "has 1 ship" in the table count on these sizes.
const std::vector<std::string> fleets = {"--fleet1", "0", "--fleet2", "1"};
// Appends to a copy, so `fleets` stays as it is for the next case: with({"--ticks", "0"}) gives
// --fleet1 0 --fleet2 1 --ticks 0. Cases about the fleets themselves write out their whole command
// line.
std::vector<std::string> with(std::vector<std::string> more) {
  std::vector<std::string> args = fleets;
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// Serves the TEST_P cases under its own name and the plain TEST_F tests under the alias
// RunnerCliRun, which gives those a suite name of their own. They have no parameter, so GetParam()
// must not be called in them.
class RunnerCli : public TempFolder, public ::testing::WithParamInterface<CliCase> {
 protected:
  std::string out, err;
  // The override replaces the folder's own TearDown, which therefore has to be called here. The
  // sound is cleared before that, while the folder is still in place.
  void TearDown() override {
    soundclear();
    TempFolder::TearDown();
  }
  // Each call overwrites `out` and `err`, so a test may run several command lines in turn and
  // check each one's output by itself.
  int run(std::vector<std::string> args) { return runmain(std::move(args), out, err); }
};

TEST_P(RunnerCli, RefusesABadNumberWithOneMessage) {
  const CliCase& c = GetParam();
  EXPECT_EQ(run(c.args), c.status);
  // The whole text is compared, so a second message, a missing prefix or a missing line end fails
  // as surely as a wrong wording.
  EXPECT_EQ(err, std::string("battlerunner: ") + c.message + "\n");
  EXPECT_EQ(out, "");
}

// Several numbers sit where a narrower type would hide the fault. 4294967296 is 2^32 and would
// become 0 in 32 bits, a valid seed and ship type; 257 would become 1 in a byte, a valid target.
// The checks must therefore see the number before it is narrowed, and the message must repeat it
// as typed. The tick limits are tried with --ticks both before and after the option it bounds, so
// they cannot depend on the order of the options.
INSTANTIATE_TEST_SUITE_P(
    Faults, RunnerCli,
    ::testing::Values(
        CliCase{"TicksNotANumber", with({"--ticks", "abc"}), 2, "--ticks: \"abc\" is not a whole number"},
        CliCase{"TicksZero", with({"--ticks", "0"}), 2, "--ticks: 0 is outside 1..1000000"},
        CliCase{"TicksNegative", with({"--ticks", "-5"}), 2, "--ticks: -5 is outside 1..1000000"},
        CliCase{"TicksPastInt", with({"--ticks", "3000000000"}), 2, "--ticks: 3000000000 is outside 1..1000000"},
        CliCase{"TicksWithTail", with({"--ticks", "12x"}), 2, "--ticks: \"12x\" is not a whole number"},
        CliCase{"SeedNotANumber", with({"--seed", "abc"}), 2, "--seed: \"abc\" is not a whole number"},
        CliCase{"SeedNegative", with({"--seed", "-1"}), 2, "--seed: -1 is outside 0..4294967295"},
        CliCase{"SeedPastUint32", with({"--seed", "4294967296"}), 2, "--seed: 4294967296 is outside 0..4294967295"},
        CliCase{"BmpTickZero", with({"--bmp", "0:f.bmp"}), 2, "--bmp tick: 0 is outside 1..1000000"},
        CliCase{"BmpTickNotANumber", with({"--bmp", "abc:f.bmp"}), 2, "--bmp tick: \"abc\" is not a whole number"},
        CliCase{"BmpTickPastTheRun", with({"--ticks", "3", "--bmp", "4:f.bmp"}), 2, "--bmp: tick 4 is past --ticks 3"},
        CliCase{"BmpWithoutFile", with({"--bmp", "3:"}), 2, "--bmp needs TICK:FILE, e.g. 100:shot.bmp"},
        CliCase{"BmpWithoutColon", with({"--bmp", "3"}), 2, "--bmp needs TICK:FILE, e.g. 100:shot.bmp"},
        CliCase{"PrintPastTheRun", with({"--print", "5", "--ticks", "3"}), 2, "--print: tick 5 is past --ticks 3"},
        CliCase{"PrintEmptyItem", with({"--ticks", "3", "--print", "1,,2"}), 2, "--print: an empty item in \"1,,2\""},
        CliCase{"TargetPastAByte", with({"--targets", "257"}), 2, "--targets: 257 is outside 0..9"},
        CliCase{"TargetPastTheEnemies", with({"--targets", "2"}), 2, "--targets: enemy 2, but --fleet2 has 1 ship"},
        CliCase{"MoreTargetsThanShips", with({"--targets", "1,1"}), 2, "--targets: 2 targets, but --fleet1 has 1 ship"},
        CliCase{"TypePastUint32", {"--fleet1", "4294967296", "--fleet2", "1"}, 2, "--fleet1: 4294967296 is outside 0..80"},
        CliCase{"TheFighterType", {"--fleet1", "0", "--fleet2", "81"}, 2, "--fleet2: 81 is outside 0..80"},
        CliCase{"TrailingComma", {"--fleet1", "0,", "--fleet2", "1"}, 2, "--fleet1: an empty item in \"0,\""},
        CliCase{"LeadingComma", {"--fleet1", "0", "--fleet2", ",1"}, 2, "--fleet2: an empty item in \",1\""},
        CliCase{"EmptyFleet", {"--fleet1", "", "--fleet2", "1"}, 2, "--fleet1: an empty item in \"\""},
        CliCase{"TenShips", {"--fleet1", "0", "--fleet2", "1,1,1,1,1,1,1,1,1,1"}, 2,
                "--fleet2: a fleet holds 1 to 9 ships, not 10"},
        CliCase{"NoEnemy", {"--fleet1", "0"}, 2, "both --fleet1 and --fleet2 are needed"},
        CliCase{"EffectsPastMax", with({"--effects", "4"}), 2, "--effects: 4 is outside 0..3"},
        CliCase{"SoundPastMax", with({"--sound", "5"}), 2, "--sound: 5 is outside 0..4"},
        CliCase{"ValueMissing", with({"--seed"}), 2, "--seed needs a value"},
        CliCase{"UnknownOption", with({"--tick", "3"}), 2, "unknown option --tick (see --help)"},
        CliCase{"HashPasswordWithABattle", with({"--hash-password"}), 2, "--hash-password stands alone"},
        CliCase{"LiveWithAScreenshot", with({"--live", "--bmp", "1:f.bmp"}), 2, "--bmp does not apply to a --live battle"}),
    [](const ::testing::TestParamInfo<CliCase>& info) { return std::string(info.param.name); });

using RunnerCliRun = RunnerCli;

TEST_F(RunnerCliRun, TheHelpGivesTheRangesAndTheWindow) {
  // No fleets are given: --help must succeed without the battle that other command lines need.
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.find("ship types (0..80)"), std::string::npos);
  EXPECT_NE(out.find("a fleet holds 1 to 9 ships"), std::string::npos);
  EXPECT_NE(out.find("--list-types"), std::string::npos);
  EXPECT_NE(out.find("or in a window with --live"), std::string::npos);
  EXPECT_EQ(err, "");
}

TEST_F(RunnerCliRun, OutputThatCannotBeWrittenIsAFault) {
  const std::string data = VOIDFRONT_BUILD_DIR;
  // The folder "missing" is not created, so no file can be opened below it.
  const std::string missing = (root / "missing" / "file").string();
  // Status 1 stands for a file that fails, as opposed to the 2 of a command line that is refused.
  EXPECT_EQ(run(with({"--data", data, "--timing", missing})), 1);
  EXPECT_EQ(err, "battlerunner: " + missing + ": cannot write the file\n");
  EXPECT_EQ(out, "");  // found before the battle ran
  EXPECT_EQ(run(with({"--data", data, "--bmp", "1:" + missing})), 1);
  EXPECT_EQ(err, "battlerunner: " + missing + ": cannot write the file\n");
  // A screenshot whose name is taken by a folder fails at its rename: no
  // temporary file stays, and the run ends without its timing file.
  std::filesystem::create_directory(root / "shot");
  const std::string shot = (root / "shot").string();
  EXPECT_EQ(run(with({"--data", data, "--bmp", "1:" + shot, "--timing", (root / "timing.txt").string()})), 1);
  EXPECT_EQ(err, "battlerunner: " + shot + ": cannot write the file\n");
  // The one entry is the folder "shot" itself; timing.txt or a leftover temporary would make it
  // two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

TEST_F(RunnerCliRun, TheWholeSeedRangeRunsAndWritesItsFiles) {
  const std::string data = VOIDFRONT_BUILD_DIR;
  const std::string timing = (root / "timing.txt").string(), shot = (root / "shot.bmp").string();
  // 4294967295 is 2^32 - 1, the largest seed accepted, and the screenshot is taken at tick 2, the
  // last tick of the run and so the latest that --bmp allows.
  EXPECT_EQ(run(with({"--data", data, "--seed", "4294967295", "--ticks", "2", "--print", "1,2", "--timing", timing,
                      "--bmp", "2:" + shot})),
            0)
      << err;
  // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
  // text begins with "tick 1".
  EXPECT_EQ(out.rfind("tick 1\n", 0), 0u);
  EXPECT_NE(out.find("tick 2\n"), std::string::npos);
  EXPECT_EQ(err, "");
  EXPECT_EQ(get("timing.txt").rfind("tick 1 ", 0), 0u);
  EXPECT_NE(get("timing.txt").find("\ntick 2 "), std::string::npos);
  EXPECT_EQ(get("shot.bmp").substr(0, 2), "BM");
  // The files and nothing else: no temporaries left beside them.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 2);
}

// Run inside a test's process, the headless run's dummy drivers would
// otherwise choose the drivers of every later test.
TEST_F(RunnerCliRun, AHeadlessRunPutsBackTheDriversItFound) {
  app::DummyDrivers suites;  // and this test puts back the suite's
  // One variable is set and the other absent, since putting back has two forms: the old value must
  // return, and a variable that did not exist must be gone again rather than left empty.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_EQ(run(with({"--data", VOIDFRONT_BUILD_DIR})), 0) << err;
  EXPECT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
  EXPECT_EQ(std::getenv("SDL_AUDIODRIVER"), nullptr);
}

// A key press of one tick is a tap: RETURN leaves the quote screen, Esc
// pauses on its release and Q then leaves, ending the run at that tick.
TEST_F(RunnerCliRun, ABattleRunPlaysTheScriptsKeyPresses) {
  put("keys.txt", "1 KEY RETURN\n2-10 NUMPAD8\n20 KEY ESCAPE\n22 KEY Q\n");
  ASSERT_EQ(run(with({"--data", VOIDFRONT_BUILD_DIR, "--keys", (root / "keys.txt").string(), "--ticks", "40",
                      "--print", "10"})),
            0)
      << err;
  // The speed is searched from tick 10's first ship onwards, so it is ship 1's. The 13 compared
  // below is the length of " speed 0.000 "; a ship still at rest would mean that RETURN did not
  // start the battle and NUMPAD8 had no effect.
  const size_t at10 = out.find("tick 10\nship 1 "), speed = out.find(" speed ", at10);
  ASSERT_NE(at10, std::string::npos) << out;
  EXPECT_NE(out.compare(speed, 13, " speed 0.000 "), 0) << "the quote screen was left: " << out;
  // --print asked for tick 10 alone, so tick 22 appears because the run ended there and printed
  // its last state. Tick 23 must be missing although --ticks allowed 40.
  EXPECT_NE(out.find("tick 22\n"), std::string::npos) << "Esc and Q left the battle: " << out;
  EXPECT_EQ(out.find("tick 23\n"), std::string::npos);
}

// A battle reads no mouse and no text box: such an event would do nothing.
TEST_F(RunnerCliRun, ABattleRunRefusesTheMenusEvents) {
  for (const char* event : {"TYPE pilot", "MOVE 10 20", "CLICK 60 503", "CLICK 60 503 RIGHT", "WHEEL 1"}) {
    SCOPED_TRACE(event);
    put("keys.txt", std::string("1 KEY RETURN\n# the menus'\n4 ") + event + "\n");
    EXPECT_EQ(run(with({"--data", VOIDFRONT_BUILD_DIR, "--keys", (root / "keys.txt").string(), "--ticks", "5"})), 2);
    // Keeps the characters before the first space: "CLICK 60 503 RIGHT" has it at index 5 and
    // gives "CLICK".
    const std::string word(event, std::string(event).find(' '));
    EXPECT_EQ(err, "battlerunner: key script line 3: " + word +
                       " is for the menus of --program; a battle reads no mouse and no text box\n");
    EXPECT_EQ(out, "");
  }
}

// Q on the quote screen leaves the battle: the live run ends there, without
// the editor the battle went back to (nobody's, with no mouse).
TEST_F(RunnerCliRun, ALiveBattleEndsWithItsBattle) {
  app::DummyDrivers drivers;  // a live run chooses none of its own
  uint64_t now = 0;
  // Every reading moves the clock on by 200, so five readings make 1000 and no real time is waited
  // for.
  app::setclock([&now] { return now += 200; });  // the loading's second passes at once
  int menupolls = 0;
  // Q is reported as held at every asking. The counter is a stop for a failing run: it counts the
  // polls made while the form exists with its timer off, and ends the program at the 50th. A good
  // run makes none, which is what the test expects at its end.
  input::setkeysource([&menupolls](int key) {
    // The menu would run on for ever: the run is cut short.
    if (key == 0 && Form1 && !Form1->Timer.Enabled && ++menupolls == 50) app::terminate();
    return key == vk::letter('Q');
  });
  const int status = run(with({"--data", VOIDFRONT_BUILD_DIR, "--live"}));
  // Both callbacks hold references to locals of this test, so they are removed before it returns;
  // a later call would otherwise reach variables that are gone.
  app::setclock({});
  input::setkeysource(nullptr);
  EXPECT_EQ(status, 0) << err;
  EXPECT_EQ(menupolls, 0);
}

TEST_F(RunnerCliRun, ListsEveryTypeWithItsClassNameInUtf8) {
  EXPECT_EQ(run({"--list-types", "--data", VOIDFRONT_BUILD_DIR}), 0) << err;
  // 81 lines are types 0 to 80, the same range the fleet options accept; 81 is refused there and
  // must not be listed here.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 81);
  EXPECT_EQ(out.rfind("0\tTervasse class CA-FS\n", 0), 0u);
  EXPECT_NE(out.find("\n41\tV\xC2\xB4Rask class FF-EX\n"), std::string::npos);
  EXPECT_NE(out.find("\n80\t"), std::string::npos);
  EXPECT_EQ(out.find("\n81\t"), std::string::npos);
}

// The real program under a signal, as a user's Ctrl-C or a service manager's stop.
class RunnerSignal : public TempFolder, public ::testing::WithParamInterface<int> {};

TEST_P(RunnerSignal, EndsAHeadlessRunWithoutAHalfWrittenFile) {
  const std::string timing = (root / "timing.txt").string();
  // A million ticks is the most --ticks accepts, chosen so that the signal arrives in mid-run, and
  // printing every tick shows from outside that the battle is under way.
  std::vector<std::string> args = {std::string(VOIDFRONT_BUILD_DIR) + "/battlerunner",
                                   "--fleet1", "0", "--fleet2", "1", "--ticks", "1000000", "--print", "all",
                                   "--timing", timing};
  // The pointers lead into the strings of `args`, which must stay unchanged until the spawn; the
  // null pointer marks the end of the list.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int pipefd[2];
  ASSERT_EQ(::pipe(pipefd), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The runner's standard output becomes the pipe. The test closes its own write end after the
  // spawn, or its reads would wait for more instead of seeing the end once the runner is gone.
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipefd[0]);
  // A shell's background job would ignore SIGINT: a terminal's does not.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  // Without this flag the spawn ignores the signal set given above.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ::close(pipefd[1]);

  // Reads what the runner prints; false at its end or when it stalls.
  std::string output;
  // Waits at most 20 seconds for something to read. A timeout, a failure and the end of the output
  // all give false, so the loops below cannot hang on a silent runner.
  auto readsome = [&]() {
    pollfd p{pipefd[0], POLLIN, 0};
    char buffer[4096];
    if (::poll(&p, 1, 20000) != 1) return false;
    ssize_t n = ::read(pipefd[0], buffer, sizeof buffer);
    // Text is gathered across reads because a chunk may end in the middle of "tick 3"; the search
    // looks at the whole of it.
    if (n > 0) output.append(buffer, static_cast<size_t>(n));
    return n > 0;
  };
  // Once ticks are printed the battle is running.
  bool running = true;
  while (running && output.find("tick 3\n") == std::string::npos) running = readsome();
  // An EXPECT, not an ASSERT, so that the test goes on to reap the child. Until it is reaped its
  // pid cannot pass to another process, so the kill below is aimed at the runner even if it has
  // already ended.
  EXPECT_TRUE(running) << "the runner ended before tick 3";
  ::kill(pid, GetParam());
  // Drained, or a full pipe would stall the runner before it sees the signal.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (readsome() && std::chrono::steady_clock::now() < until) {
  }
  int status = 0;
  bool ended = false;
  // WNOHANG returns 0 while the runner lives, so it is asked every 10 milliseconds until the
  // deadline. The comparison binds before the assignment: `ended` holds whether waitpid returned
  // this pid.
  while (!(ended = ::waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // A runner that outlives the deadline is killed and waited for, so no process stays behind and
  // `status` is filled in for the check that follows.
  if (!ended) {
    ADD_FAILURE() << "the runner goes on after the signal";
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ::close(pipefd[0]);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  // 130 is 128 + 2, the shell's number for an end by SIGINT, and it is expected for SIGTERM as
  // well. The runner has to catch the signal and exit by itself; death by the signal fails the
  // line before.
  EXPECT_EQ(WEXITSTATUS(status), 130);
  EXPECT_EQ(output.back(), '\n');
  EXPECT_FALSE(std::filesystem::exists(timing));
  // Neither the timing file nor a temporary for it may be left, so the folder is empty.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, RunnerSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGINT ? "Interrupt" : "Terminate");
                         });

// Battles as a player sees them: a new player's settings unless told otherwise.
struct SettingsCase {
  const char* name;
  int sound, effects;  // -1: the runner's default
  bool mapobjects;
  uint8_t soundon;
  int32_t attenuation;
};

std::ostream& operator<<(std::ostream& os, const SettingsCase& c) { return os << c.name; }

class RunnerSettings : public BattleFixture, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(RunnerSettings, MapObjectsAndSoundFollowThePlayersLevels) {
  const SettingsCase& c = GetParam();
  // With a seed whose map had no objects, both counts would be 0 at every effects level and the
  // cases that expect objects would fail.
  RunnerOptions o{{0}, {1}, {1}, 2};  // a seed whose map has objects
  // A level of -1 leaves the option untouched, so the NewPlayer case checks the runner's defaults
  // and not numbers repeated here.
  if (c.sound >= 0) o.soundslevel = static_cast<uint8_t>(c.sound);
  if (c.effects >= 0) o.effectslevel = static_cast<uint8_t>(c.effects);
  TForm1& f = start(o).form();
  EXPECT_EQ(f.mlhovinycount > 0, c.mapobjects);
  EXPECT_EQ(f.mlhovinyimages > 0, c.mapobjects);
  EXPECT_EQ(f.soundon, c.soundon);
  EXPECT_EQ(f.soundattenuation, c.attenuation);
}

INSTANTIATE_TEST_SUITE_P(Levels, RunnerSettings,
                         ::testing::Values(SettingsCase{"NewPlayer", -1, -1, true, 1, 2000},
                                           SettingsCase{"EffectsOff", -1, 0, false, 1, 2000},
                                           SettingsCase{"MapObjectsOnly", -1, 1, true, 1, 2000},
                                           SettingsCase{"SoundOff", 0, -1, true, 0, 0},
                                           SettingsCase{"FullSound", 4, 3, true, 1, 500}),
                         [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

struct ScriptCase {
  const char* name;
  const char* line;
  const char* fault;  // nullptr: accepted
};

std::ostream& operator<<(std::ostream& os, const ScriptCase& c) { return os << c.name; }

class KeyScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScripts, ATickIsAWholePositiveNumberOrRange) {
  const ScriptCase& c = GetParam();
  try {
    // The comment in front makes the tested line number 2, as the expected messages say, and shows
    // that comment lines are counted.
    KeyScript::parse(std::string("# a comment\n") + c.line + "\n");
    EXPECT_EQ(c.fault, nullptr);
  } catch (const std::runtime_error& e) {
    // Must stop the test when no fault was expected: the next line compares a string with `fault`,
    // which may not be null there.
    ASSERT_NE(c.fault, nullptr) << e.what();
    EXPECT_EQ(std::string(e.what()), c.fault);
  }
}

// Keys may stand without the word KEY, and several on one line. 99999999999 does not fit an int,
// whose largest value is 2147483647, and is refused as a bad tick instead of wrapping round to
// some other one.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyScripts,
    ::testing::Values(ScriptCase{"OneTick", "5 RETURN", nullptr}, ScriptCase{"ARange", "5-40 NUMPAD8 SPACE", nullptr},
                      ScriptCase{"TickZero", "0 RETURN", "key script line 2: bad tick \"0\""},
                      ScriptCase{"PastAnInt", "99999999999 RETURN", "key script line 2: bad tick \"99999999999\""},
                      ScriptCase{"Backwards", "5-3 RETURN", "key script line 2: bad tick range \"5-3\""},
                      ScriptCase{"OpenRange", "5- RETURN", "key script line 2: bad tick range \"5-\""},
                      ScriptCase{"TailAfterRange", "5-7x RETURN", "key script line 2: bad tick range \"5-7x\""},
                      ScriptCase{"UnknownKey", "5 WARP", "key script line 2: unknown key \"WARP\""}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

using RunnerState = BattleFixture;

TEST_F(RunnerState, ClassNamesPrintAsUtf8TheSameOnEveryRun) {
  // B4 is the accent's single byte in the game's code; printed as UTF-8 it becomes the two bytes
  // C2 B4.
  classes[0] = "V\xB4Rask class FF-EX";
  std::string first, second;
  // The same seed and keys are played twice in one process, so anything the first battle left
  // behind that changes the second shows as a difference between the two texts.
  for (std::string* out : {&first, &second}) {
    BattleRunner& r = start({{0}, {1}, {1}, 5});
    KeyScript keys = KeyScript::parse("1 RETURN\n2-20 NUMPAD8");
    for (int t = 0; t < 20; ++t) r.step(keys);
    *out = r.state();
  }
  EXPECT_NE(first.find("class \"V\xC2\xB4Rask class FF-EX\""), std::string::npos);
  EXPECT_EQ(first, second);
}

// A maintainer's password for a creator account: the hash line printed is of
// the password as the box holds it, or the input is refused.
struct HashCase {
  const char* name;
  std::string input;
  int status;
  std::string holds;    // the password the printed line verifies (cp1250)
  const char* message;  // on standard error when refused
};
std::ostream& operator<<(std::ostream& os, const HashCase& c) { return os << c.name; }

class HashPassword : public TempFolder, public ::testing::WithParamInterface<HashCase> {
 protected:
  std::string out, err;
};

TEST_P(HashPassword, PrintsOneLineOfTheBoxsPasswordOrRefuses) {
  const HashCase& c = GetParam();
  EXPECT_EQ(runmain({"--hash-password"}, c.input, out, err), c.status);
  if (c.status != 0) {
    EXPECT_EQ(err, std::string("battlerunner: --hash-password: ") + c.message + "\n");
    EXPECT_EQ(out, "");
    return;
  }
  EXPECT_EQ(err, "");
  ASSERT_FALSE(out.empty());
  // The first line end is also the last character, so there is exactly one. The check for empty
  // output comes first because size() - 1 would wrap round on an empty string.
  ASSERT_EQ(out.find('\n'), out.size() - 1) << "one line";
  const std::string hash = out.substr(0, out.size() - 1);
  EXPECT_TRUE(verifypassword(hash, c.holds));
  // A check that accepted every password would pass the line above; one letter more must fail.
  EXPECT_FALSE(verifypassword(hash, c.holds + "x"));
}

// The box's rules show in the pairs. "Star Forge" is held in small letters, and the UTF-8 pair C5
// BD, a capital Z with caron, becomes the small letter's single byte 9E. The line end does not
// count towards the length: 20 letters and a newline pass, 21 letters do not.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HashPassword,
    ::testing::Values(HashCase{"UpperCaseAsTheBoxTypesIt", "Star Forge\n", 0, "star forge", ""},
                      HashCase{"WindowsLineEndAndNone", "pw\r\n", 0, "pw", ""},
                      HashCase{"NoLineEnd", "pw", 0, "pw", ""},
                      HashCase{"AccentedLettersInTheGamesCode", "\xC5\xBDlu\xC5\xA5\n", 0, "\x9Elu\x9D", ""},
                      HashCase{"TwentyCharacters", std::string(20, 'a') + "\n", 0, std::string(20, 'a'), ""},
                      HashCase{"TwentyOneCharacters", std::string(21, 'a') + "\n", 2, "",
                               "longer than the password box's 20 characters"},
                      HashCase{"EmptyLine", "\n", 2, "", "no password given (an empty one would let anyone in)"},
                      HashCase{"NoInput", "", 2, "", "no password given (an empty one would let anyone in)"},
                      HashCase{"ControlCharacter", "a\tb\n", 2, "",
                               "a control character cannot be typed into the password box"},
                      HashCase{"NotUtf8", "\xFFpw\n", 2, "", "the password is no UTF-8 text"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
