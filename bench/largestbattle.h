#pragma once
// The largest battle the game holds, as a battle file of our own: ten ships
// from the header (the most it takes) and thirty more from the script's
// ADDSHIP, forty in all, every carrier among them and every weapon kind.
// The benchmark plays it and a test checks it is the battle it claims.
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/shiparray.h"
#include "frontend/playerfiles.h"
#include "platform/files.h"
#include "tests/shotcount.h"

namespace largestbattle {

inline constexpr const char* name = "largest";
inline constexpr int ships = 40;

struct Ship {
  int type, x, y;
};

// Slots 1..5 the player's side of the header, 6..10 the enemy's, then the
// added ships, alternating sides. No type cloaks, so all stay drawn and fire.
// Carriers: 1, 5, 7, 9, 22, 27, 62, 63, 66, 80; pulses: 3, 22, 28, 56, 62,
// 75, 79; 80 also throws its bolt.
inline const std::vector<Ship> player = {{22, 0, 0}, {7, -150, -250}, {1, -150, 250}, {3, -300, -100}, {62, -300, 100}};
inline const std::vector<Ship> enemy = {{80, 300, 0}, {66, 380, -250}, {63, 380, 250}, {75, 450, -100}, {79, 450, 100}};
inline const std::vector<int> addedplayer = {5, 9, 27, 28, 63, 66, 80, 0, 2, 10, 15, 17, 56, 69, 73};
inline const std::vector<int> addedenemy = {22, 27, 62, 7, 5, 1, 9, 45, 77, 56, 39, 40, 53, 55, 70};

// The player launches fighters and keeps every weapon firing.
inline constexpr const char* keys =
    "1 RETURN\n"
    "5 K\n"
    "20-1000000 SPACE V C\n";
// By then the fighters are out and the beams charged: the battle's busiest
// stretch follows.
inline constexpr int warmupticks = 600;

inline std::string battlefile() {
  const std::string nl = "\r\n";
  auto line = [&](const auto& v) { return std::to_string(v) + nl; };
  std::string text = line(player.size() + enemy.size()) + line(player.size()) + line(enemy.size());
  for (size_t i = 0; i < player.size(); ++i) text += line(player[i].type) + line(i + 1);
  for (const Ship& s : enemy) text += line(s.type);
  text += line(0) + line(checkvalue(0)) + line(0) + line(checkvalue(0));
  text += "Forty ships, carriers and all." + nl + "#" + nl + "advanced" + nl;
  // The header's ships stand where the set-up left them; move them into view.
  const int headercount = static_cast<int>(player.size() + enemy.size());
  for (int n = 2; n <= headercount; ++n) {
    const Ship& s = n <= 5 ? player[n - 1] : enemy[n - 6];
    text += "SHIP" + nl + line(n) + "SETX" + nl + line(s.x) + "SETY" + nl + line(s.y);
  }
  // Two ranks a side, x 120 .. 480 from the centre, y -330 .. 330.
  for (size_t k = 0; k < addedplayer.size() + addedenemy.size(); ++k) {
    const bool mine = k % 2 == 0;
    const int row = static_cast<int>(k / 2);
    const int type = mine ? addedplayer[row] : addedenemy[row];
    const int x = (row % 2 ? 240 : 120) + (row % 3) * 120;
    const int y = -330 + row * 47;
    const int target = mine ? 6 + row % 5 : 1 + row % 5;
    text += "ADDSHIP" + nl + line(type) + "SETTARGET" + nl + line(target) + "SETTEAM" + nl + line(mine ? 1 : 2);
    text += "SETX" + nl + line(mine ? -x : x) + "SETY" + nl + line(y) + "SETCOURSE" + nl + line(mine ? 0 : 128);
  }
  return text + "$" + nl;
}

// A program folder at root that sees the data folder of the build at
// builddata through links, with player and scenario folders of its own (the
// battle in the latter), so the generated data stays as the build made it.
inline void makefolder(const std::filesystem::path& root, const std::filesystem::path& builddata) {
  namespace fs = std::filesystem;
  for (const char* own : {"profiles", "settings", "scenarios/mission"}) fs::create_directories(root / "data" / own);
  for (const auto& e : fs::directory_iterator(builddata))
    if (!fs::exists(root / "data" / e.path().filename()))
      fs::create_directory_symlink(e.path(), root / "data" / e.path().filename());
  std::ofstream(root / "data" / "scenarios" / (std::string(name) + ".dat"), std::ios::binary) << battlefile();
}

// What the battle has in the air at one tick.
struct Action {
  int ships = 0, fighters = 0, torpedoes = 0, pulses = 0, beams = 0;
};

inline void count(Action& a, const Tlod& s) {
  for (int arc = 1; arc <= 4; ++arc) {
    a.torpedoes += shotsinflight(s.torpedobanks[arc]);
    a.pulses += shotsinflight(s.pulsebanks[arc]);
  }
  for (int b = 1; b <= beamemitters(s); ++b) a.beams += s.beamfiring[b] != 0;
}

inline Action action(const TForm1& form) {
  Action a;
  for (int i = 1; i <= form.lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    if (s->hull > 0) ++a.ships;
    count(a, *s);
    eachfighter(*s, [&](Tlod& f) {
      if (f.hull > 0) ++a.fighters;
      count(a, f);
    });
  }
  return a;
}

// The folder above in the system's temp folder as the program folder, for
// as long as the object lives.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::filesystem::path& builddata)
      : root_(std::filesystem::temp_directory_path() / ("voidfront-bench-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(root_);
    makefolder(root_, builddata);
    saved_ = files::programfolder();
    files::setprogramfolder(root_);
  }
  ~ProgramFolder() {
    files::setprogramfolder(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

 private:
  std::filesystem::path root_, saved_;
};

}  // namespace largestbattle
