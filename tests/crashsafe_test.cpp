// Player files written through the game's own writers while a kill may come
// at any moment: the file is always the old bytes or the new, the folder
// lists show no temporary file, and the next write leaves none behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/form.h"
#include "frontend/playerfiles.h"
#include "killedwrite.h"
#include "platform/files.h"
#include "testfolder.h"

namespace {

// One player file and how the game writes it; version 0 is the file as it
// stands, 1 the file a write in progress brings.
struct PlayerFile {
  const char* name;
  const char* folder;  // as the game names it
  const char* file;    // the name on the disk
  std::function<void(TForm1&, int version)> write;
  // The game's next writes after a kill, ending with version 0.
  std::vector<int> next = {0};
};

std::ostream& operator<<(std::ostream& os, const PlayerFile& f) { return os << f.name; }

void prestige(TForm1& form, int v) {
  writeprestigefile(playerfile(form.playername, "prestige.dat"), v ? 1234567 : 12000, v ? 77 : 0, 0);
}

void prestigetemp(TForm1& form, int v) {
  form.prestige = v ? 9876543 : 12000;
  form.enemyrating = v ? 4321 : 0;
  form.writeprestigetemp();
}

void settings(TForm1& form, int v) {
  form.soundslevel = v ? 4 : 1;
  form.effectslevel = v ? 3 : 2;
  form.writesettings();
}

void stats(TForm1& form, int v) {
  for (int k = 1; k <= 4; ++k) {
    form.statsum[k] = v * 1000 * k;
    form.statcount[k] = v * k;
  }
  form.statwon = form.statlost = form.statretreats = form.statdestroyed = form.statlostships = v * 123456;
  form.writestats();
}

void lastuser(TForm1&, int v) {
  files::TextWriter last("\\data\\profiles\\last.dt");
  last.writeline(v ? "pilot" : "ann");
  last.writeint(v);
  last.commit();
}

// A profile is made once, never replaced: its other version is none.
void profile(TForm1&, int v) {
  if (v == 0) {
    files::deletefile("\\data\\profiles\\pilot.dat");
    return;
  }
  files::TextWriter w("\\data\\profiles\\pilot.dat");
  w.writeline("pilot");
  w.writeline(std::string(100, 'h'));  // as long as a password hash line
  w.create();
}

class CrashSafe : public TempFolder, public ::testing::WithParamInterface<PlayerFile> {
 protected:
  TForm1 form;

  void SetUp() override {
    TempFolder::SetUp();
    std::filesystem::create_directories(root / "data" / "profiles");
    std::filesystem::create_directories(root / "data" / "settings");
    form.playername = "ann";
  }

  std::filesystem::path folder() const { return root / GetParam().folder; }
  std::vector<std::string> temps() {
    std::vector<std::string> names;
    for (const std::string& n : folderentries(folder()))
      if (files::istempname(n)) names.push_back(n);
    return names;
  }
  // What the file holds, or "(none)".
  std::string bytes() {
    std::filesystem::path p = folder() / GetParam().file;
    return std::filesystem::exists(p) ? get(std::filesystem::relative(p, root).string()) : "(none)";
  }

  // A child rewrites the file, new and old in turn, until the kill comes
  // after a random wait of up to `span` microseconds from its first write on.
  void killwhilewriting(std::mt19937& random, int span) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      ssize_t said = ::write(ready[1], "x", 1);
      (void)said;
      try {
        for (int i = 1; i < 1000000; ++i) GetParam().write(form, i % 2);
      } catch (...) {
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    char c;
    ssize_t heard = ::read(ready[0], &c, 1);
    (void)heard;
    ::close(ready[0]);
    int wait = std::uniform_int_distribution<int>(0, span)(random);
    struct timespec pause = {0, wait * 1000L};
    ::nanosleep(&pause, nullptr);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";
  }
};

TEST_P(CrashSafe, AKilledWriteLeavesTheOldFileOrTheNewAndNothingTheGameTripsOn) {
  const PlayerFile& f = GetParam();
  std::string versions[2];
  auto start = std::chrono::steady_clock::now();
  for (int v : {1, 0}) {
    f.write(form, v);
    versions[v] = bytes();
  }
  ASSERT_NE(versions[0], versions[1]);
  // Waits over a few whole writes, so that kills fall in every step of one.
  int write = static_cast<int>(
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count() / 2);
  std::mt19937 random(20261219);
  int midway = 0;
  for (int kill = 1; kill <= 200; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    killwhilewriting(random, 3 * write + 50);
    std::string now = bytes();
    ASSERT_TRUE(now == versions[0] || now == versions[1]) << "a torn file: \"" << now << "\"";
    // What a killed write left is never listed, whatever the game lists.
    std::vector<std::string> listed;
    for (const files::DirEntry& e : files::dirscan(f.folder, "*")) listed.push_back(e.name);
    if (now != "(none)") EXPECT_EQ(listed, std::vector<std::string>{f.file});
    else EXPECT_TRUE(listed.empty());
    midway += temps().empty() ? 0 : 1;
    // The game's next write succeeds and clears what the kill left.
    for (int v : f.next) f.write(form, v);
    ASSERT_EQ(bytes(), versions[0]);
    ASSERT_EQ(temps(), std::vector<std::string>{});
  }
  // Else no kill came inside a write, and the test proved nothing.
  EXPECT_GT(midway, 0);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerFiles, CrashSafe,
    ::testing::Values(PlayerFile{"Prestige", "data/settings", "annprestige.dat", prestige},
                      PlayerFile{"PrestigeTemp", "data/settings", "annprestigetemp.dat", prestigetemp},
                      PlayerFile{"Settings", "data/settings", "annsettings.dat", settings},
                      PlayerFile{"Stats", "data/settings", "annstats.dat", stats},
                      PlayerFile{"LastUser", "data/profiles", "last.dt", lastuser},
                      PlayerFile{"Profile", "data/profiles", "pilot.dat", profile, {0, 1, 0}}),
    [](const ::testing::TestParamInfo<PlayerFile>& info) { return std::string(info.param.name); });

}  // namespace
