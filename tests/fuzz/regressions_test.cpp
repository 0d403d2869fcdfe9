// Every fuzz target on its seeds and on the inputs the fuzzers once broke
// it with, in every build, libFuzzer or not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "tests/fuzz/entries.h"
#include "tests/testfolder.h"

namespace {

struct Case {
  std::string target;
  std::filesystem::path file;
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.file; }
};

// Reads a tree of kind, target and file, so the name of the middle folder selects the target. It
// runs while the tests are being registered, before any SetUp. A missing kind is skipped, but a
// plain file lying directly in a kind folder would make the inner iterator throw.
std::vector<Case> cases() {
  std::vector<Case> all;
  for (const char* kind : {"seeds", "regressions"}) {
    const std::filesystem::path folder = std::filesystem::path(VOIDFRONT_FUZZ_DIR) / kind;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& dir : std::filesystem::directory_iterator(folder))
      for (const auto& file : std::filesystem::directory_iterator(dir.path()))
        all.push_back({dir.path().filename().string(), file.path()});
  }
  return all;
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class FuzzInput : public TempFolder, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    TempFolder::SetUp();
    // Comes after the base SetUp, which provides root. Each case gets a fresh copy of the data, so
    // files written by one input cannot affect the next.
    fuzz::preparefolder(root);
  }
};

TEST_P(FuzzInput, EndsInAFileErrorAtWorst) {
  const fuzz::Target* t = fuzz::find(GetParam().target);
  ASSERT_NE(t, nullptr) << "no fuzz target " << GetParam().target;
  // feed already absorbs a FileError, and its result is ignored here because both acceptance and
  // refusal are fine. Only another exception fails the test.
  EXPECT_NO_THROW(fuzz::feed(*t, slurp(GetParam().file)));
}

INSTANTIATE_TEST_SUITE_P(Kept, FuzzInput, ::testing::ValuesIn(cases()), [](const auto& info) {
  std::string name = info.param.file.parent_path().parent_path().filename().string() + "_" + info.param.target + "_" +
                     info.param.file.filename().string();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
});

// Each target reaches its reader: a file of the game's own passes, a broken
// one is refused with the reader's file error.
struct Reach {
  const char* name;
  const char* target;
  std::string bytes;  // or, from "data/", a file of the generated data folder
  bool accepted;
  friend void PrintTo(const Reach& r, std::ostream* os) { *os << r.name; }
};

class FuzzTargets : public TempFolder, public ::testing::WithParamInterface<Reach> {};

TEST_P(FuzzTargets, ReachTheirReaders) {
  fuzz::preparefolder(root);
  const Reach& r = GetParam();
  // rfind with position 0 is a starts-with test. It is case sensitive, so the Path row's "Data\\"
  // goes to the target as raw bytes instead of being loaded. The folder must be prepared first, as
  // get reads the copied data.
  const std::string bytes = r.bytes.rfind("data/", 0) == 0 ? get(r.bytes) : r.bytes;
  // An empty input could be accepted or refused without showing anything about the reader.
  ASSERT_FALSE(bytes.empty());
  const fuzz::Target* t = fuzz::find(r.target);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(fuzz::feed(*t, bytes), r.accepted);
}

// The part of a battle file in front of its commands, shared by the script rows. The script target
// returns normally when the fleet check fails, which counts as accepted. So it takes the pair of
// rows to prove that the commands run: object 3 passes and object 99 is refused after the same
// header.
const std::string header = "2\r\n1\r\n1\r\n0\r\n1\r\n1\r\n0\r\n2417\r\n0\r\n2417\r\nabout\r\n#\r\nadvanced\r\n";

// Most targets have a good row and a broken one, often differing only in a word where a number
// belongs. For ship and goal, which run several steps, a refusal in any step makes the whole input
// refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, FuzzTargets,
    ::testing::Values(
        Reach{"ShipFile", "ship", "data/game/Aldemar/Estrevin.dat", true},
        Reach{"ShipFileNotANumber", "ship", "1\r\nfast\r\n", false},
        Reach{"FighterFile", "fighter", "data/game/special/Carrier.dat", true},
        Reach{"FighterFileNotANumber", "fighter", "x\r\n", false},
        Reach{"BattleHeader", "battleheader", "data/scenarios/Convoy.dat", true},
        Reach{"BattleHeaderNotANumber", "battleheader", "2\r\nx\r\n", false},
        Reach{"Script", "script", header + "SETOBJECT\r\n3\r\n$\r\n", true},
        Reach{"ScriptNoSuchObject", "script", header + "SETOBJECT\r\n99\r\n$\r\n", false},
        Reach{"Mission", "script", "data/scenarios/Convoy.dat", true},
        Reach{"Goal", "goal", "1\r\nSETFAILCOUNTER\r\n5\r\nONFAIL\r\nSETPRESTIGE\r\n10\r\nENDGOAL\r\n", true},
        Reach{"GoalNotANumber", "goal", "1\r\nSETFAILCOUNTER\r\nsoon\r\nENDGOAL\r\n", false},
        Reach{"ProfileEmpty", "profile", "pilot\r\n", true},
        Reach{"ProfileBadCode", "profile", "pilot\r\n5071\r\nx\r\n", false},
        Reach{"LastUser", "lastdt", "pilot\r\n1\r\n", true},
        Reach{"LastUserBadOrder", "lastdt", "pilot\r\nfirst\r\n", false},
        Reach{"Settings", "settings", "1\r\n2\r\n", true},
        Reach{"SettingsNotANumber", "settings", "loud\r\n", false},
        Reach{"Prestige", "prestige", "0\r\n2417\r\n0\r\n", true},
        Reach{"PrestigeNotANumber", "prestige", "0\r\nx\r\n0\r\n", false},
        Reach{"PrestigeTemp", "prestigetemp", "0\r\n2417\r\n0\r\n2417\r\n", true},
        Reach{"PrestigeTempNotANumber", "prestigetemp", "0\r\n2417\r\n0\r\nx\r\n", false},
        Reach{"Stats", "stats", "50\r\n1\r\n", true},
        Reach{"StatsNotANumber", "stats", "50\r\nx\r\n", false},
        Reach{"Panel", "panel", "data/game/interface/panel.txt", true},
        Reach{"PanelNotANumber", "panel", "radar\r\nx\r\n", false},
        Reach{"Bmp", "bmp", "data/game/effects/ion.bmp", true},
        Reach{"BmpCut", "bmp", "BM", false},
        Reach{"Jpeg", "jpeg", "data/game/mapobjects/moon12.jpg", true},
        Reach{"JpegCut", "jpeg", "\xff\xd8\xff", false},
        Reach{"Wav", "wav", "data/sounds/Beep.wav", true},
        Reach{"WavCut", "wav", "RIFF", false},
        Reach{"Path", "path", "Data\\GAME\\special\\carrier.DAT", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
