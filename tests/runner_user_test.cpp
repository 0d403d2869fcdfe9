// The runner's --user: a battle played as a player of the data folder, which
// leaving records in that player's files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/playerfiles.h"
#include "platform/sound.h"
#include "runnermain.h"
#include "testfolder.h"

namespace {

// The generated data of the build, with player folders of the test's own.
class RunnerUser : public TempFolder {
 protected:
  std::string out, err;
  void SetUp() override {
    TempFolder::SetUp();
    std::filesystem::create_directories(root / "data");
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(VOIDFRONT_BUILD_DIR) / "data"))
      if (e.path().filename() != "settings" && e.path().filename() != "profiles")
        std::filesystem::create_directory_symlink(e.path(), root / "data" / e.path().filename());
    std::filesystem::create_directories(root / "data/settings");
    put("data/settings/annprestige.dat", "12000\r\n" + std::to_string(checkvalue(12000)) + "\r\n0\r\n0\r\n");
    put("data/settings/annsettings.dat", "0\r\n0\r\n");
  }
  void TearDown() override {
    soundclear();
    TempFolder::TearDown();
  }
  int run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--data", root.string(), "--fleet1", "0", "--fleet2", "41"});
    return runmain(std::move(args), out, err);
  }
};

TEST_F(RunnerUser, RefusesWhatCannotBeThatPlayer) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;
  } cases[] = {
      {{"--user", "ann", "--sound", "2"}, 2, "not with --sound or --effects"},
      {{"--user", "../ann"}, 2, "is not a plain file name"},
      {{"--user", "bob"}, 1, "bobprestige.dat"},
      {{"--user", "日本"}, 2, "a letter the game's names cannot"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run(c.args), c.status) << c.args[1];
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(out, "");
  }
}

// A name typed at a terminal is UTF-8, and so are the names on the disk.
TEST_F(RunnerUser, ANameOutsideAsciiFindsThatPlayersFiles) {
  put("data/settings/Žofieprestige.dat", "9000\r\n" + std::to_string(checkvalue(9000)) + "\r\n0\r\n0\r\n");
  put("data/settings/Žofiesettings.dat", "0\r\n0\r\n");
  EXPECT_EQ(run({"--user", "Žofie"}), 0) << err;  // a player without files fails with 1
}

TEST_F(RunnerUser, QOnTheQuoteScreenEndsTheRunWithThePageItLeft) {
  put("keys.txt", "1 Q\n");
  ASSERT_EQ(run({"--user", "ann", "--keys", (root / "keys.txt").string(), "--ticks", "100", "--print", "50"}), 0)
      << err;
  // The run ended at tick 1 and printed it, though tick 50 was asked for.
  EXPECT_EQ(out.substr(0, out.find('\n')), "tick 1");
  EXPECT_NE(out.find("page 10 \"Uspesnost vyuziti stitu : \"\npage 11 \"100%\"\n"), std::string::npos) << out;
  EXPECT_EQ(get("data/settings/annstats.dat"), "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n100\r\n1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
}

}  // namespace
