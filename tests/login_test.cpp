// The login screen through the whole-program runner: names refused, new
// profiles, both password forms, the creator accounts, and existing players'
// files kept when the list misses their profile.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frontend/profiles.h"
#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "killedwrite.h"
#include "programfixture.h"

namespace fs = std::filesystem;

namespace {

// Virtual milliseconds that one tick adds to the app clock. A tick without a login request takes
// just this long, so the time a tick took tells whether a request ran.
constexpr uint64_t tickms = 33;
// The pauses of one request: the status rows and the final wait.
constexpr uint64_t passwordpauses = 800 + 800 + 2000, newprofilepauses = 800 + 800 + 800 + 2000;

// Ends every line with CR LF, the last one too, so results can be joined end to end. An empty list
// gives an empty string, not a blank line.
std::string lines(const std::vector<std::string>& l) {
  std::string out;
  for (const std::string& s : l) out += s + "\r\n";
  return out;
}
// The four lines of a prestige file: the value, its check value computed by the program's own
// checkvalue, and two zeros.
std::string prestigelines(int32_t v) { return lines({std::to_string(v), std::to_string(checkvalue(v)), "0", "0"}); }
std::string zerolines(int n) { return lines(std::vector<std::string>(n, "0")); }

// The code form of a stored password: one number per line and per character. The loop reads
// unsigned chars so that bytes above 127 don't turn negative. An empty password gives no line at
// all, which is why the cases below write the blank line form as a bare "\r\n".
std::string formacodes(const std::string& password) {
  std::vector<std::string> l;
  for (unsigned char c : password) l.push_back(std::to_string(passwordcode(c)));
  return lines(l);
}

// Every file below a folder with its bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Keyed by file name, so comparing two snapshots catches a file added, removed or changed. The
  // iterator does not descend into subfolders.
  std::map<std::string, std::string> all;
  for (const auto& e : fs::directory_iterator(folder)) {
    std::ifstream in(e.path(), std::ios::binary);
    all[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return all;
}

class Login : public ProgramFixture {
 protected:
  uint64_t spent = 0;  // virtual time of the tick with the request

  void TearDown() override {
    // The edit boxes are globals that outlive the runner, so text or focus left here would leak
    // into the next test.
    UserEdit.Text.clear();
    PasswordEdit.Text.clear();
    editfocus(nullptr);
    ProgramFixture::TearDown();
  }

  // An existing player: the profile and the four per-user files.
  void player(const std::string& name, const std::string& passwordlines, int32_t prestige = 30000) {
    put("data/profiles/" + name + ".dat", name + "\r\n" + passwordlines);
    // These values differ from what a new user starts with (prestige 12000, settings 1 and 2), so
    // a test can tell files that were loaded from files that were created afresh.
    put("data/settings/" + name + "prestige.dat", prestigelines(prestige));
    put("data/settings/" + name + "prestigetemp.dat", zerolines(4));
    put("data/settings/" + name + "settings.dat", "3\r\n1\r\n");
    put("data/settings/" + name + "stats.dat", zerolines(13));
  }

  // The creator accounts as this test sets them.
  void creators(const std::string& first, const std::string& firstpassword) {
    hide("data/game/creators.dat");
    // The file holds pairs of lines, a name and then its password hash. The second pair makes it a
    // list of more than one account.
    put("data/game/creators.dat",
        lines({first, hashpassword(firstpassword), "Second", hashpassword("other")}));
  }

  // Skips the splash, types both boxes and sends RETURN at tick 6, then runs
  // the extra script lines to the tick given.
  TForm1& login(const std::string& user, const std::string& password, const std::string& extra = "", int to = 6) {
    // Each step has a tick of its own: 1 leaves the splash, 2 and 4 click into the name and
    // password boxes, 3 and 5 type. An empty name or password drops its TYPE line, so that box
    // stays as it was. Lines in extra should use ticks after 6 and end in a newline.
    std::string script = "1 KEY SPACE\n2 CLICK 345 340\n";
    if (!user.empty()) script += "3 TYPE " + user + "\n";
    script += "4 CLICK 345 420\n";
    if (!password.empty()) script += "5 TYPE " + password + "\n";
    script += "6 KEY RETURN\n" + extra;
    KeyScript keys = KeyScript::parse(script);
    start();
    PasswordEdit.Text.clear();  // the boxes are the program's, kept from an earlier run
    // With last.dt present the name box keeps whatever it holds after start; only without that
    // file is it emptied here.
    if (!fs::exists(root / "data/profiles/last.dt")) UserEdit.Text.clear();
    playto(keys, 5);
    // Read after tick 5, so spent covers ticks 6 to the last one, both included: one tick by
    // default, two when the last is 7.
    uint64_t from = app::nowms();
    playto(keys, to);
    spent = app::nowms() - from;
    return runner->form();
  }

  // The four per-user files as a new player or a creator starts with them.
  void expectfreshfiles(const std::string& user, int32_t prestige, int effectslevel) {
    EXPECT_EQ(get("data/settings/" + user + "prestige.dat"), prestigelines(prestige));
    EXPECT_EQ(get("data/settings/" + user + "prestigetemp.dat"), zerolines(4));
    EXPECT_EQ(get("data/settings/" + user + "settings.dat"), "1\r\n" + std::to_string(effectslevel) + "\r\n");
    EXPECT_EQ(get("data/settings/" + user + "stats.dat"), zerolines(13));
  }

  void emptyplayerfolders() {
    for (const char* folder : {"data/profiles", "data/settings"}) {
      fs::remove_all(root / folder);
      fs::create_directories(root / folder);
    }
  }

  // Nobody is logged in: menustate is still 2, the login screen, where a successful login ends at
  // 3.
  void expectnobody(const TForm1& f) {
    EXPECT_EQ(f.menustate, 2);
    EXPECT_EQ(f.playername, "");
    EXPECT_EQ(f.creatorloggedin, 0);
  }
};

// Covers an empty name, both kinds of slash, the two dot names and a colon. All of them run in one
// folder, so a file written for an earlier name would also fail the later checks.
TEST_F(Login, ANameThatIsNoPlainFileNameWritesNothing) {
  for (const char* name : {"", "a/b", "..", ".", "a\\b", "c:d"}) {
    SCOPED_TRACE(name);
    TForm1& f = login(name, "pw");
    expectnobody(f);
    EXPECT_EQ(spent, tickms) << "no status row, no pause";
    EXPECT_GT(soundplaying(soundfind("notavailable")), 0);
    EXPECT_TRUE(fs::is_empty(root / "data/profiles"));
    EXPECT_TRUE(fs::is_empty(root / "data/settings"));
  }
}

TEST_F(Login, ANewUserGetsAProfileTheStartingFilesAndLastDt) {
  TForm1& f = login("Zed", "Secret");
  EXPECT_EQ(f.menustate, 3);
  EXPECT_EQ(f.playername, "Zed");
  EXPECT_EQ(spent, newprofilepauses + tickms);
  files::TextReader profile("data\\profiles\\Zed.dat");
  EXPECT_EQ(profile.readline(), "Zed");
  std::string hash = profile.readline();
  EXPECT_TRUE(profile.eof());
  EXPECT_EQ(hash.find_first_not_of("-0123456789 "), 0u) << "line 2 must not read as a code line";
  EXPECT_TRUE(verifypassword(hash, "secret")) << "the box keeps lower case only";
  EXPECT_FALSE(verifypassword(hash, "Secret"));
  expectfreshfiles("Zed", 12000, 2);
  EXPECT_EQ(get("data/profiles/last.dt"), "Zed\r\n");
  EXPECT_EQ(f.prestige, 12000);
  EXPECT_EQ(f.rankprestige, 12000);
  EXPECT_EQ(f.soundslevel, 1);
  EXPECT_EQ(f.effectslevel, 2);
  EXPECT_EQ(f.ImageListLogin.count(), 0);
}

TEST_F(Login, ANewProfileWhoseFilesCannotBeWrittenLeavesNothingBehind) {
  fs::create_directories(root / "data/settings/Zedstats.dat");  // a folder where the file goes
  testing::internal::CaptureStderr();
  TForm1& f = login("Zed", "pw");
  EXPECT_NE(testing::internal::GetCapturedStderr(), "");
  expectnobody(f);
  EXPECT_TRUE(fs::is_empty(root / "data/profiles"));
  EXPECT_EQ(folderentries(root / "data/settings"), std::vector<std::string>{"Zedstats.dat"});
  EXPECT_EQ(f.ImageListLogin.count(), 4);
}

// A full disk, as a file-size limit that the statistics file is the first
// to pass: the files written before it go again.
TEST_F(Login, ANewProfileRefusedByAFullDiskLeavesNothingBehind) {
  KeyScript keys = KeyScript::parse("1 KEY SPACE\n2 CLICK 345 340\n3 TYPE Zed\n4 CLICK 345 420\n5 TYPE pw\n6 KEY RETURN\n");
  start();
  PasswordEdit.Text.clear();
  UserEdit.Text.clear();
  playto(keys, 5);
  struct rlimit saved;
  ::getrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = saved;
  full.rlim_cur = 32;  // prestige.dat takes 20 bytes, stats.dat 39
  ::setrlimit(RLIMIT_FSIZE, &full);
  playto(keys, 6);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_DFL);
  expectnobody(runner->form());
  EXPECT_TRUE(fs::is_empty(root / "data/profiles"));
  EXPECT_TRUE(fs::is_empty(root / "data/settings"));
}

// A kill stops the path where it is: nothing after the write runs, and no
// handler of the game sees it.
struct Killed {};

TEST_F(Login, AKillBetweenAnyTwoWritesOfANewProfileLeavesALoginThatWorks) {
  int kill = 1;
  for (;; ++kill) {
    SCOPED_TRACE("killed after write " + std::to_string(kill));
    int writes = 0;
    files::setwrittenhook([&](const fs::path&) {
      if (++writes == kill) throw Killed{};
    });
    bool killed = false;
    try {
      login("Zed", "pw");
    } catch (const Killed&) {
      killed = true;
    }
    files::setwrittenhook(nullptr);
    if (!killed) break;  // the path ran whole: every write had its kill
    // The next start remembers the name when last.dt was written.
    TForm1& f = login(fs::exists(root / "data/profiles/last.dt") ? "" : "Zed", "pw");
    EXPECT_EQ(f.menustate, 3);
    EXPECT_EQ(f.playername, "Zed");
    EXPECT_EQ(f.prestige, 12000);
    expectfreshfiles("Zed", 12000, 2);
    files::TextReader profile("data\\profiles\\Zed.dat");
    EXPECT_EQ(profile.readline(), "Zed");
    EXPECT_TRUE(verifypassword(profile.readline(), "pw"));
    emptyplayerfolders();
  }
  EXPECT_GT(kill, 1) << "no write was killed";
}

// Profiles that a killed creation of an older version, or a lost disk, left
// without some of their files: the right password gives them a new player's
// files for those, and keeps the others.
TEST_F(Login, AProfileMissingPlayerFilesGetsANewPlayersOnesAtTheRightPassword) {
  struct Case {
    const char* row;
    std::vector<const char*> missing;
    int32_t prestige;
  };
  for (const Case& c : {Case{"all four", {"prestige", "prestigetemp", "settings", "stats"}, 12000},
                        Case{"the statistics", {"stats"}, 30000}}) {
    SCOPED_TRACE(c.row);
    player("Ann", formacodes("x"));
    for (const char* file : c.missing) fs::remove(root / ("data/settings/Ann" + std::string(file) + ".dat"));
    const auto before = snapshot(root / "data/settings");
    expectnobody(login("Ann", "y"));
    EXPECT_EQ(snapshot(root / "data/settings"), before) << "a wrong password writes nothing";
    TForm1& f = login("Ann", "x");
    EXPECT_EQ(f.menustate, 3);
    EXPECT_EQ(f.prestige, c.prestige);
    EXPECT_EQ(get("data/settings/Annstats.dat"), zerolines(13));
    EXPECT_EQ(snapshot(root / "data/settings").size(), 4u);
    emptyplayerfolders();
  }
}

// last.dt only remembers the last user: a disk that refuses it is reported
// and keeps nobody out.
TEST_F(Login, ALastUserFileThatCannotBeWrittenKeepsNobodyOut) {
  fs::create_directories(root / "data/profiles/last.dt");  // a folder where the file goes
  player("Ann", formacodes("x"));
  for (const char* user : {"Ann", "Zed"}) {
    SCOPED_TRACE(user);
    testing::internal::CaptureStderr();
    TForm1& f = login(user, "x");
    EXPECT_NE(testing::internal::GetCapturedStderr().find("last.dt"), std::string::npos);
    EXPECT_EQ(f.menustate, 3);
    EXPECT_EQ(f.playername, user);
  }
  EXPECT_TRUE(fs::exists(root / "data/profiles/Zed.dat"));
}

// Names on the disk are UTF-8, whatever the game's single-byte text holds;
// a profile of an older version, named in single bytes, still logs in.
TEST_F(Login, AUserNameOutsideAsciiMakesUtf8FileNames) {
  // Listed, and too long for the list: found by its file.
  for (const std::string name : {"Žofie", "Žofie_Novakova_XY"}) {
    SCOPED_TRACE(name);
    TForm1& made = login(name, "pw");
    EXPECT_EQ(made.playername, utf8tocp1250(name));
    EXPECT_EQ(folderentries(root / "data/profiles"), (std::vector<std::string>{"last.dt", name + ".dat"}));
    EXPECT_EQ(folderentries(root / "data/settings"),
              (std::vector<std::string>{name + "prestige.dat", name + "prestigetemp.dat", name + "settings.dat",
                                        name + "stats.dat"}));
    TForm1& again = login("", "pw");  // the box holds the last user
    EXPECT_EQ(again.menustate, 3);
    EXPECT_EQ(again.playername, utf8tocp1250(name));
    EXPECT_EQ(folderentries(root / "data/settings").size(), 4u);
    emptyplayerfolders();
  }
  player("\x8a" "arka", formacodes("x"), 40000);
  TForm1& old = login("Šarka", "x");
  EXPECT_EQ(old.playername, "\x8a" "arka");
  EXPECT_EQ(old.rankprestige, 40000);
}

// Links planted where the writers of a new profile used to put their
// temporary files: the profile and the player's files stay files of their
// own, and nothing outside is written.
TEST_F(Login, LinksPlantedAtTheWritersTemporaryNamesLeadNowhere) {
  put("outside.txt", "untouched");
  KeyScript keys = KeyScript::parse("1 KEY SPACE\n2 CLICK 345 340\n3 TYPE Zed\n4 CLICK 345 420\n5 TYPE pw\n6 KEY RETURN\n");
  start();  // the start removes what it takes for killed writes' leftovers
  PasswordEdit.Text.clear();
  UserEdit.Text.clear();
  playto(keys, 5);
  const std::string pid = std::to_string(::getpid());
  for (const char* file : {"profiles/Zed.dat", "settings/Zedprestige.dat", "settings/Zedprestigetemp.dat",
                           "settings/Zedsettings.dat", "settings/Zedstats.dat", "profiles/last.dt"})
    fs::create_symlink(root / "outside.txt", root / "data" / (std::string(file) + ".vfwrite-" + pid));
  fs::create_symlink(root / "outside.txt", root / "data/settings" / ("Zedprestige.dat.vfwrite-" + pid + "-0f"));
  files::settempnamehook([] { return std::string("0f"); });
  playto(keys, 6);
  files::settempnamehook(nullptr);
  EXPECT_EQ(runner->form().menustate, 3);
  EXPECT_EQ(get("outside.txt"), "untouched");
  for (const char* file : {"profiles/Zed.dat", "settings/Zedprestige.dat", "settings/Zedsettings.dat"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "data" / file))) << file;
  expectfreshfiles("Zed", 12000, 2);
}

// A name from a folder scan becomes a path only when it is a plain file name.
TEST_F(Login, AProfileNameThatWouldLeadOutOfItsFolderIsNeverListed) {
  put("data/profiles/..\\settings\\x.dat", "x");
  put("data/profiles/ann.dat", "ann\r\n\r\n");
  TForm1& f = start().form();
  ASSERT_EQ(f.profilycount, 1);
  EXPECT_EQ(f.profily[1], "ann.dat");
}

// A last user that is no plain file name, or a last.dt larger than its
// format, only forgets the last user.
TEST_F(Login, ALastUserFileThatIsNoPlainNameOrTooLargeLeavesTheBoxEmpty) {
  for (const std::string& bytes : {std::string("..\\x\r\n1\r\n"), std::string("a/b\r\n"), std::string(100, '\n')}) {
    put("data/profiles/last.dt", bytes);
    testing::internal::CaptureStderr();
    start();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(UserEdit.Text, "");
  }
}

struct PasswordCase {
  const char* name;
  std::string stored;  // the profile's lines after the name
  const char* typed;
  bool granted;
};
// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PasswordCase& c) { return os << c.name; }

class Passwords : public Login, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(Passwords, LetInOnlyTheStoredPassword) {
  const PasswordCase& c = GetParam();
  player("Ann", c.stored);
  // On a file system that minds letter case this is a separate file from Annstats.dat. The name is
  // typed as aNN, and the snapshots show that neither file is touched.
  put("data/settings/ANNstats.dat", "decoy of another letter case\r\n");
  const auto before = snapshot(root / "data/settings");
  TForm1& f = login("aNN", c.typed);
  // Granted and refused take equally long: 800 + 800 + 2000 + 33 = 3633.
  EXPECT_EQ(spent, passwordpauses + tickms);
  EXPECT_EQ(snapshot(root / "data/settings"), before);
  if (c.granted) {
    EXPECT_EQ(f.menustate, 3);
    EXPECT_EQ(f.playername, "Ann") << "the profile's own name, not the one typed";
    EXPECT_EQ(f.rankprestige, 30000);
    EXPECT_EQ(f.soundslevel, 3);
    EXPECT_EQ(get("data/profiles/last.dt"), "Ann\r\n1\r\n");
  } else {
    expectnobody(f);
    EXPECT_FALSE(fs::exists(root / "data/profiles/last.dt"));
  }
}

// The digit and the space in "k9 z" check that such characters survive the code form, and "9k z"
// that order counts. A blank password line and no line at all both mean an empty password.
// "SeCret" matches the hash of "secret" because the box turns input to lower case.
INSTANTIATE_TEST_SUITE_P(
    Forms, Passwords,
    ::testing::Values(PasswordCase{"OneCodeLineRight", formacodes("x"), "x", true},
                      PasswordCase{"OneCodeLineRefusesEmpty", formacodes("x"), "", false},
                      PasswordCase{"CodeLinesRight", formacodes("k9 z"), "k9 z", true},
                      PasswordCase{"CodeLinesWrongOrder", formacodes("k9 z"), "9k z", false},
                      PasswordCase{"EmptyLineRefusesAChar", "\r\n", "a", false},
                      PasswordCase{"EmptyLineEmpty", "\r\n", "", true},
                      PasswordCase{"NoLineEmpty", "", "", true},
                      PasswordCase{"HashRight", lines({hashpassword("secret")}), "SeCret", true},
                      PasswordCase{"HashWrong", lines({hashpassword("secret")}), "secre", false},
                      PasswordCase{"HashRefusesEmpty", lines({hashpassword("secret")}), "", false}),
    [](const auto& info) { return info.param.name; });

// Line 2 of last.dt, read at the start as the credits' order, is turned
// over by every granted profile login.
TEST_F(Login, EachProfileLoginTurnsOverTheCreditsOrder) {
  for (const char* order : {"0", "1"}) {
    SCOPED_TRACE(order);
    player("Ann", formacodes("x"));
    put("data/profiles/last.dt", std::string("Ann\r\n") + order + "\r\n");
    TForm1& f = login("", "x");  // the box holds the last user
    ASSERT_EQ(f.menustate, 3);
    EXPECT_EQ(get("data/profiles/last.dt"), std::string("Ann\r\n") + (order[0] == '0' ? "1" : "0") + "\r\n");
    emptyplayerfolders();
  }
}

TEST_F(Login, RefusesAProfileOfMoreCodeLinesThanAPasswordHolds) {
  // One line more than the limit, all of the same character, so a reader that cut the list short
  // or compared only the first code could wrongly accept the "a" typed below.
  player("Ann", formacodes(std::string(passwordcodesmax + 1, 'a')));
  testing::internal::CaptureStderr();
  TForm1& f = login("Ann", "a");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("password"), std::string::npos);
  expectnobody(f);
}

TEST_F(Login, ReturnHeldAfterAWrongPasswordAsksAgainNextTick) {
  player("Ann", formacodes("x"));
  TForm1& f = login("Ann", "y", "7 RETURN\n", 7);
  // Ticks 6 and 7 each run a full request: 2 * (3600 + 33) = 7266.
  EXPECT_EQ(spent, 2 * (passwordpauses + tickms));
  expectnobody(f);
}

TEST_F(Login, ACreatorGetsFreshFilesAndNoProfile) {
  creators("Boss", "letmein");
  put("data/settings/Bossprestige.dat", prestigelines(7));
  put("data/settings/Bossstats.dat", zerolines(12) + "5\r\n");
  TForm1& f = login("bOSS", "letmein");
  EXPECT_EQ(spent, newprofilepauses + tickms);
  EXPECT_EQ(f.menustate, 3);
  EXPECT_EQ(f.creatorloggedin, 1);
  EXPECT_EQ(f.playername, "Boss");
  EXPECT_EQ(f.rankprestige, 8000000);
  expectfreshfiles("Boss", 8000000, 1);
  EXPECT_TRUE(fs::is_empty(root / "data/profiles"));
}

TEST_F(Login, ACreatorsFilesGoWhenTheProgramEndsThroughTheCredits) {
  creators("Boss", "letmein");
  // ESCAPE at tick 7 starts the way out; the ticks up to 12 leave room for the credits to finish.
  login("boss", "letmein", "7 KEY ESCAPE\n", 12);
  ASSERT_TRUE(runner->ended());
  EXPECT_TRUE(fs::is_empty(root / "data/settings"));
}

TEST_F(Login, ACreatorNameWithAWrongPasswordDoesNothing) {
  creators("Boss", "letmein");
  TForm1& f = login("boss", "letmeout");
  // Unlike a wrong player password, this shows no status row and makes no pause.
  EXPECT_EQ(spent, tickms);
  expectnobody(f);
  EXPECT_TRUE(fs::is_empty(root / "data/profiles"));
  EXPECT_TRUE(fs::is_empty(root / "data/settings"));
}

// Profiles the list misses: a name over 16 characters, a full list, a file
// over 50000 bytes. Their player is still asked for the password, and a
// wrong one leaves every file as it was. A name line longer than a profile
// holds is refused as the file is read, and overwrites nothing either.
struct Unlisted {
  const char* name;
  std::string user;
  int others;        // profiles listed before it
  size_t namebytes;  // line 1 padded to this size
  bool readable = true;
};
std::ostream& operator<<(std::ostream& os, const Unlisted& c) { return os << c.name; }

class UnlistedProfile : public Login, public ::testing::WithParamInterface<Unlisted> {};

TEST_P(UnlistedProfile, IsNeverOverwritten) {
  const Unlisted& c = GetParam();
  for (int i = 0; i < c.others; ++i) put("data/profiles/a" + std::to_string(100 + i) + ".dat", "a\r\n\r\n");
  player(c.user, formacodes("x"));
  if (c.namebytes) put("data/profiles/" + c.user + ".dat", std::string(c.namebytes, 'n') + "\r\n" + formacodes("x"));
  const auto settings = snapshot(root / "data/settings");
  const auto profiles = snapshot(root / "data/profiles");
  TForm1& wrong = login(c.user, "y");
  expectnobody(wrong);
  EXPECT_EQ(snapshot(root / "data/settings"), settings);
  EXPECT_EQ(snapshot(root / "data/profiles"), profiles);
  testing::internal::CaptureStderr();
  TForm1& right = login(c.user, "x");
  const std::string reported = testing::internal::GetCapturedStderr();
  if (c.readable) {
    EXPECT_EQ(right.menustate, 3);
    EXPECT_EQ(right.playername, c.user);
    EXPECT_EQ(right.rankprestige, 30000);
  } else {
    expectnobody(right);
    EXPECT_NE(reported.find("data/profiles/" + c.user + ".dat"), std::string::npos) << reported;
  }
  EXPECT_EQ(snapshot(root / "data/settings"), settings);
  EXPECT_EQ(snapshot(root / "data/profiles").count(c.user + ".dat"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlistedProfile,
                         ::testing::Values(Unlisted{"LongName", "Seventeen_letters", 0, 0},
                                           Unlisted{"TwentyLetterName", "Twenty_letters_exact", 0, 0},
                                           Unlisted{"FullList", "zed", folderlistmax, 0},
                                           Unlisted{"LargeFile", "zed", 0, 50001, false}),
                         [](const auto& info) { return info.param.name; });

// What a request shows: at each pause, the status rows so far, in their
// colours, with the row's sound playing; and files written before success.
struct Status {
  int y;
  std::string text;
  TColor colour;
  const char* sound;
  int ms;
};
struct Request {
  const char* name;
  const char* user;
  const char* typed;
  std::vector<Status> rows;
  const char* written;  // a file on disk from the success row on
};
std::ostream& operator<<(std::ostream& os, const Request& c) { return os << c.name; }

class StatusRows : public Login, public ::testing::WithParamInterface<Request> {};

constexpr TColor orange = rgbcolor(255, 128, 64), red = rgbcolor(255, 0, 0);

// The band right of the labels where the rows stand, as drawn on black.
std::vector<uint16_t> rowband() {
  // The band is 232 pixels wide and 170 high. It takes in the rows drawn from x 550 at heights 300
  // to 415, and surfacewidth is the step from one line to the next.
  std::vector<uint16_t> band;
  const uint16_t* p = surfacepixels();
  for (int y = 290; y < 460; ++y)
    for (int x = 530; x < 762; ++x) band.push_back(p[y * surfacewidth() + x]);
  return band;
}

// Draws rows 0 to upto, that one included, and no rows for an empty list. It paints over the
// program's own surface, so anything wanted from the screen must be copied first.
std::vector<uint16_t> expectedband(const std::vector<Status>& rows, size_t upto) {
  surfacefill(0);
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Size = 20;
  c.Font.Name = "haettenschweiler";
  for (size_t k = 0; k <= upto && k < rows.size(); ++k) {
    c.Font.Color = rows[k].colour;
    canvastextout(550, rows[k].y, rows[k].text);
  }
  canvasrelease();
  return rowband();
}

TEST_P(StatusRows, AccumulateRowByRowAndSuccessComesAfterTheWrites) {
  const Request& c = GetParam();
  player("Ann", formacodes("x"));
  creators("Boss", "letmein");
  struct Seen {
    int ms;
    std::vector<uint16_t> band;
    std::set<std::string> sounding;
    bool written;
  };
  std::vector<Seen> seen;
  app::setsleephook([&](int ms) {
    // The runner may not exist yet while start is setting it up, and the request only comes at
    // tick 6.
    if (!runner || runner->tick() < 6) return;  // the splash's own waits
    std::set<std::string> sounding;
    for (const char* sound : {"beep", "confirm", "notavailable"})
      if (soundplaying(soundfind(sound)) > 0) sounding.insert(sound);
    seen.push_back({ms, rowband(), sounding, fs::exists(root / c.written)});
  });
  login(c.user, c.typed);
  // The hook refers to locals of this test, so it must be gone before they are.
  app::setsleephook(nullptr);
  // Must stop the test on a mismatch, since the loop uses one index for both lists. It also shows
  // that the request made no further pause.
  ASSERT_EQ(seen.size(), c.rows.size());
  for (size_t k = 0; k < seen.size(); ++k) {
    SCOPED_TRACE(c.rows[k].text);
    EXPECT_EQ(seen[k].ms, c.rows[k].ms);
    EXPECT_TRUE(seen[k].band == expectedband(c.rows, k)) << "the rows drawn so far";
    // Sounds may play on past a pause, or end before it on the device's own
    // clock: no other sound than the row's may have begun.
    std::set<std::string> began = seen[k].sounding;
    // Drops what was already playing at the previous pause. With beep and confirm both heard and
    // beep heard before, confirm alone remains. For a second beep nothing remains, so the row's
    // own sound is put back before the comparison.
    if (k > 0)
      for (const std::string& s : seen[k - 1].sounding) began.erase(s);
    began.insert(c.rows[k].sound);
    EXPECT_EQ(began, std::set<std::string>{c.rows[k].sound});
    if (c.rows[k].text == "ACCESS GRANTED") {
      EXPECT_TRUE(seen[k].written) << c.written;
    }
  }
}

// Rows shared by the cases below. The four places are at 300, 338, 377 and 415, and success always
// stands at 415, even when the third place stays empty.
const Status checking{300, "CHECKING DATABASE", orange, "beep", 800},
    granted{415, "ACCESS GRANTED", orange, "confirm", 2000};

INSTANTIATE_TEST_SUITE_P(
    Requests, StatusRows,
    ::testing::Values(
        Request{"WrongPassword", "Ann", "y",
                {checking, {338, "CONFIRMING PASSWORD", orange, "beep", 800},
                 {377, "ACCESS DENIED", red, "notavailable", 2000}},
                "data/profiles/Ann.dat"},
        Request{"RightPassword", "ann", "x",
                {checking, {338, "CONFIRMING PASSWORD", orange, "beep", 800}, granted},
                "data/profiles/last.dt"},
        Request{"Creator", "boss", "letmein",
                {checking, {338, "WELCOME CREATOR", orange, "beep", 800}, {377, "BOSS", orange, "beep", 800},
                 granted},
                "data/settings/Bossstats.dat"},
        Request{"NewProfile", "Zed", "pw",
                {checking, {338, "CREATING PROFILE", orange, "beep", 800},
                 {377, "ENSIGN ZED", orange, "beep", 800}, granted},
                "data/settings/Zedstats.dat"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Login, AWrongPasswordsRowsAreErasedAndTheLoginStays) {
  player("Ann", formacodes("x"));
  login("Ann", "y");
  const std::vector<uint16_t> band = rowband();  // before expectedband draws its own
  EXPECT_TRUE(band == expectedband({}, 0));
  EXPECT_EQ(runner->form().menustate, 2);
}

// The erasing blacks out all four rows, the success row too, whatever stood
// there: a box of the width of "CHECKING DATABASE" and seven blanks at each.
TEST_F(Login, AWrongPasswordBlacksOutAllFourRows) {
  player("Ann", formacodes("x"));
  KeyScript keys = KeyScript::parse("1 KEY SPACE\n2 CLICK 345 340\n3 TYPE Ann\n4 CLICK 345 420\n5 TYPE y\n6 KEY RETURN\n");
  start();
  PasswordEdit.Text.clear();
  UserEdit.Text.clear();
  playto(keys, 5);
  const TColor white = rgbcolor(255, 255, 255);
  TCanvas& c = surfacecanvas();
  c.Brush.Color = c.Pen.Color = white;
  canvasrectangle(530, 290, 762, 460);
  c.Font.Size = 20;
  c.Font.Name = "haettenschweiler";
  const int width = canvastextwidth("CHECKING DATABASE       ");
  canvasrelease();
  playto(keys, 6);
  const uint16_t* p = surfacepixels();
  for (int row : {300, 338, 377, 415}) {
    SCOPED_TRACE(row);
    int lit = 0;
    for (int y = row + 4; y < row + 16; ++y)
      for (int x = 550; x < 550 + width; ++x) lit += p[y * surfacewidth() + x] != 0;
    EXPECT_EQ(lit, 0);
    EXPECT_EQ(p[(row + 8) * surfacewidth() + 550 + width + 2], to565(white)) << "only the row's box is erased";
  }
}

// A granted login hands over to the editor within its own tick: the frame
// that tick presents is the editor's, with its version strip and no login box.
TEST_F(Login, AGrantedLoginDrawsTheEditorInTheSameTick) {
  TForm1& f = login("Zed", "pw");
  ASSERT_EQ(f.menustate, 3);
  EXPECT_EQ(runner->tick(), 6);
  EXPECT_FALSE(UserEdit.Visible);
  EXPECT_FALSE(PasswordEdit.Visible);
  EXPECT_TRUE(Edit1.Visible);
  int strip = 0;
  const uint16_t* p = surfacepixels();
  for (int y = 670; y < 685; ++y)
    for (int x = 830; x < 960; ++x) strip += p[y * surfacewidth() + x] == to565(rgbcolor(81, 168, 255));
  EXPECT_GT(strip, 100);
}

// The login's last sound is a "confirm" of its own, after the pause of
// ACCESS GRANTED (where the rows' sounds are stopped here).
TEST_F(Login, AGrantedLoginEndsOnAConfirmOfItsOwn) {
  app::setsleephook([this](int ms) {
    if (!runner || runner->tick() < 6 || ms != 2000) return;
    for (const char* sound : {"beep", "confirm", "notavailable"}) soundstop(soundfind(sound));
  });
  login("Zed", "pw");
  app::setsleephook(nullptr);
  EXPECT_EQ(soundplaying(soundfind("confirm")), 1);
  EXPECT_EQ(soundplaying(soundfind("beep")), 0);
}

// ESCAPE in the tick of a request: the request is still made. Granted, the
// editor follows in that tick, and the ESCAPE it sees down is its EXIT.
TEST_F(Login, EscapeWithARequestInTheSameTickStillMakesTheRequest) {
  for (const char* password : {"x", "y"}) {
    SCOPED_TRACE(password);
    const bool granted = password == std::string("x");
    player("Ann", formacodes("x"));
    TForm1& f = login("Ann", password, "6 KEY ESCAPE\n");
    EXPECT_EQ(spent, passwordpauses + tickms) << "the request ran";
    EXPECT_EQ(f.playername, granted ? "Ann" : "");
    EXPECT_EQ(Edit1.Visible, granted) << "the editor's tick";
    EXPECT_EQ(f.menustate, 4);
    emptyplayerfolders();
  }
}

// The login button of the bottom frame asks as RETURN does, inside its edges.
struct Click {
  const char* name;
  const char* event;
  bool asks;
};
std::ostream& operator<<(std::ostream& os, const Click& c) { return os << c.name; }

class LoginButton : public Login, public ::testing::WithParamInterface<Click> {};

TEST_P(LoginButton, AsksOnlyInsideItsEdges) {
  player("Ann", formacodes("x"));
  KeyScript keys = KeyScript::parse(std::string("1 KEY SPACE\n2 CLICK 345 340\n3 TYPE Ann\n4 CLICK 345 420\n5 TYPE y\n6 ") +
                                    GetParam().event + "\n");
  start();
  PasswordEdit.Text.clear();
  playto(keys, 5);
  uint64_t from = app::nowms();
  playto(keys, 6);
  // The typed password is wrong on purpose: a click that asks costs 3633 ms and one that doesn't
  // costs 33, so time alone tells them apart.
  EXPECT_EQ(app::nowms() - from, GetParam().asks ? passwordpauses + tickms : tickms);
  EXPECT_EQ(runner->form().mouseleft, 0);
}

// Inside means x 691 to 742 and y 538 to 559. The edge cases lie one pixel beyond each side, and
// the last one uses the right button well inside.
INSTANTIATE_TEST_SUITE_P(Edges, LoginButton,
                         ::testing::Values(Click{"TopLeftInside", "CLICK 691 538", true},
                                           Click{"BottomRightInside", "CLICK 742 559", true},
                                           Click{"LeftEdge", "CLICK 690 548", false},
                                           Click{"RightEdge", "CLICK 743 548", false},
                                           Click{"TopEdge", "CLICK 716 537", false},
                                           Click{"BottomEdge", "CLICK 716 560", false},
                                           Click{"RightButton", "CLICK 716 548 RIGHT", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// What a player types before any click: the login gives the keyboard to the
// user box, or to the password box when the last user's name stands there.
struct FirstKeys {
  const char* name;
  bool lastuser;       // last.dt names Ann, whose password is "x"
  const char* script;  // after the splash's SPACE at tick 1
  const char* player;  // who is logged in by the end of tick 4
};
std::ostream& operator<<(std::ostream& os, const FirstKeys& c) { return os << c.name; }

class LoginFocus : public Login, public ::testing::WithParamInterface<FirstKeys> {};

TEST_P(LoginFocus, TakesWhatIsTypedBeforeAnyClick) {
  const FirstKeys& c = GetParam();
  player("Ann", formacodes("x"));
  if (c.lastuser) put("data/profiles/last.dt", "Ann\r\n0\r\n");
  start();
  playto(KeyScript::parse(std::string("1 KEY SPACE\n") + c.script), 4);
  TForm1& f = runner->form();
  EXPECT_EQ(f.menustate, 3) << runner->state();
  EXPECT_EQ(f.playername, c.player);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, LoginFocus,
    ::testing::Values(FirstKeys{"ANewNameGoesToTheUserBox", false, "2 TYPE Pilot\n3 KEY RETURN\n", "Pilot"},
                      FirstKeys{"TheLastUsersPasswordGoesToThePasswordBox", true, "2 TYPE x\n3 KEY RETURN\n", "Ann"},
                      FirstKeys{"AClickBesideTheUserBoxKeepsItsFocus", false,
                                "2 CLICK 470 345\n3 TYPE Pilot\n4 KEY RETURN\n", "Pilot"}),
    [](const auto& info) { return std::string(info.param.name); });

// The splash reads no mouse: a click on it is not a click on the login button
// that stands there when the login appears (in the same tick).
TEST_F(Login, AClickOnTheSplashIsNotTheLoginsClick) {
  player("Ann", "\r\n");  // the empty password: the click alone would let her in
  put("data/profiles/last.dt", "Ann\r\n0\r\n");
  start();
  playto(KeyScript::parse("1 CLICK 716 548\n"), 1);
  expectnobody(runner->form());
  EXPECT_EQ(runner->form().mouseleft, 0);
}

TEST_F(Login, EveryKeyInTheBoxesBeeps) {
  start();
  const int beep = soundfind("beep");
  // Stops at tick 2 to show that the clicks made no beep, so the one counted after tick 3 must
  // come from the key.
  playto(KeyScript::parse("1 KEY SPACE\n2 CLICK 345 340\n3 KEY A\n"), 2);
  ASSERT_EQ(soundplaying(beep), 0);
  playto(KeyScript::parse("1 KEY SPACE\n2 CLICK 345 340\n3 KEY A\n"), 3);
  EXPECT_EQ(soundplaying(beep), 1);
}

}  // namespace
