// The battle files a new player finds in the editor's list: three missions
// with goals, each within a new player's prestige.
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/shipfile.h"
#include "battle/shiptypes.h"
#include "frontend/playerfiles.h"
#include "gendata.h"
#include "output.h"
#include "platform/files.h"

namespace gendata {

namespace fs = std::filesystem;

namespace {

// One ship on the player's side. genmissions prices type through its ship file and writes target
// on the line right after the type.
struct PlayerShip {
  int type, target;
};

// What is written by hand for one battle file. genmissions works out the counts, prices and check
// values and adds the "#" and "advanced" lines itself, so neither description nor script may hold
// them. Adding or removing a ship shifts the numbers of those behind it, and the script's SHIP,
// SETTARGET and goal numbers must follow.
struct Mission {
  const char* name;
  std::vector<PlayerShip> player;
  std::vector<int> enemies;
  std::vector<std::string> description;
  std::vector<std::string> script;  // after "advanced", up to and with "$"
};

// Ship numbers in the scripts: 1 the player's own ship, then the rest of the
// player's side, then the enemies, then added ships in the order they come.
const Mission missions[] = {
    {"Convoy",
     {{0, 1}, {2, 2}, {21, 1}},
     {41, 42},
     {"CONVOY TO HESPER STATION", "", "Raiders wait at the edge of the Hesper lanes.",
      "Keep the freighter Morrow alive for two minutes",
      "until she can jump, then hunt down their leader.", "", "Your fleet: a heavy cruiser, a frigate and",
      "the freighter. Two raiders close in on her."},
     {"SHIP", "3", "SETNAME", "Freighter Morrow", "SETRELATIVEX", "-120", "SETRELATIVEY", "90",
      "SHIP", "4", "SETX", "1300", "SETY", "-250", "SETTARGET", "3",
      "SHIP", "5", "SETX", "1450", "SETY", "250", "SETTARGET", "3",
      "SETGOAL", "SETPROTECTED", "3", "SETCOMPLETECOUNTER", "120",
      "ONCOMPLETE", "DISPLAYTEXT", "The Morrow has made her jump. The colonists are safe.",
      "Their leader is coming about to face you. Finish this.", "ENDTEXT", "SETPRESTIGE", "1000",
      // She jumps while the text is up: beyond every weapon, out of the
      // battle. The raiders break off with her, the leader comes on alone
      // and the frigate turns on him.
      "SHIP", "3", "SETCONSTANTAI", "6", "SETRELATIVEX", "60000",
      "SHIP", "4", "SETCONSTANTAI", "6", "SHIP", "5", "SETCONSTANTAI", "6",
      "ADDSHIP", "42", "SETTARGET", "1", "SETTEAM", "2", "SETRELATIVEX", "1100", "SETRELATIVEY", "-400",
      "SETCOURSE", "128", "SHIP", "2", "SETTARGET", "6",
      "ONFAIL", "DISPLAYTEXT", "The Morrow is lost with all hands.", "ENDTEXT", "SETPRESTIGE", "-500",
      "ENDGOAL",
      "SETGOAL", "SETPRIMARYTARGET", "6",
      "ONCOMPLETE", "DISPLAYTEXT", "The raider leader is destroyed. The lanes are open again.", "ENDTEXT",
      "SETPRESTIGE", "800", "ENDGOAL", "$"}},
    {"Kessel outpost",
     {{0, 1}, {2, 1}, {2, 2}},
     {48, 44},
     {"THE KESSEL OUTPOST", "", "An enemy starbase watches the Kessel Reach.",
      "Destroy it within five minutes, before its",
      "fleet returns. A cruiser guards the station.", "", "Your fleet: a heavy cruiser and two frigates."},
     {"SETOBJECT", "8", "SETOBJECTX", "2600", "SETOBJECTY", "-700",
      // An outpost at half strength: a whole starbase outlasts three ships of
      // a third of its price.
      "SHIP", "4", "SETNAME", "Kessel Watch", "SETX", "2200", "SETY", "0",
      "SETSHIELD", "1", "50", "SETSHIELD", "2", "50", "SETSHIELD", "3", "50", "SETSHIELD", "4", "50",
      "SETARMOUR", "50", "SETHULL", "50",
      "SHIP", "5", "SETX", "1800", "SETY", "350",
      "SETGOAL", "SETPRIMARYTARGET", "4", "SETFAILCOUNTER", "300",
      "ONCOMPLETE", "DISPLAYTEXT", "Kessel Watch breaks apart. The Reach is ours.", "ENDTEXT",
      "SETPRESTIGE", "2000",
      "ONFAIL", "DISPLAYTEXT", "Their fleet is back. We have to withdraw.", "ENDTEXT", "SETPRESTIGE", "-300",
      "ADDSHIP", "46", "SETTARGET", "1", "SETTEAM", "2", "SETRELATIVEX", "3000", "SETRELATIVEY", "-1200",
      "SETCOURSE", "128",
      "ADDSHIP", "50", "SETTARGET", "1", "SETTEAM", "2", "SETRELATIVEX", "3200", "SETRELATIVEY", "1200",
      "SETCOURSE", "128",
      "ENDGOAL", "$"}},
    {"Twin Gates",
     {{2, 1}},
     {29, 32},
     {"THE TWIN GATES RUN", "", "Carry the dispatches through both gates of the",
      "Obrenti frontier, each within a minute.", "Two patrol cruisers flank the route. They are",
      "slower than you: outrun them.", "", "Your ship: a fast frigate."},
     // Out of beam range of the route: a frigate at full speed passes them.
     {"SHIP", "2", "SETX", "1500", "SETY", "-3300", "SHIP", "3", "SETX", "1900", "SETY", "3300",
      "SETGOAL", "SETWAYPOINTX", "5000", "SETWAYPOINTY", "0", "SETFAILCOUNTER", "60",
      "ONCOMPLETE", "DISPLAYTEXT", "First gate passed. A hunter is on your tail.", "ENDTEXT",
      "SETPRESTIGE", "500",
      "ADDSHIP", "50", "SETTARGET", "1", "SETTEAM", "2", "SETRELATIVEX", "-2500", "SETRELATIVEY", "0",
      "SETCOURSE", "0",
      "ONFAIL", "DISPLAYTEXT", "Too late: the gate has closed.", "ENDTEXT", "SETPRESTIGE", "-200", "ENDGOAL",
      "SETGOAL", "SETWAYPOINTX", "9000", "SETWAYPOINTY", "-3000", "SETFAILCOUNTER", "60",
      "ONCOMPLETE", "DISPLAYTEXT", "Both gates passed. The dispatches are through.", "ENDTEXT",
      "SETPRESTIGE", "1000",
      "ONFAIL", "DISPLAYTEXT", "Too late: the second gate has closed.", "ENDTEXT", "SETPRESTIGE", "-200",
      "ENDGOAL", "$"}},
};

// The price the editor asks for a type, from the ship file written already.
int32_t price(const fs::path& root, int type) {
  // typlodefile can give a path with backslashes; they become slashes so that the path opens as
  // folders below root/game, where genships wrote the file.
  std::string relative = typlodefile(type);
  for (char& c : relative)
    if (c == '\\') c = '/';
  const fs::path file = root / "game" / (relative + ".dat");
  std::ifstream in(file, std::ios::binary);
  // Reached when genships has not yet filled this root; the exception ends the whole run instead
  // of leaving a mission with a wrong price.
  if (!in) throw std::runtime_error("no ship file " + file.string());
  // The file is read whole and handed to TextReader as a string, with its path alongside.
  // typeprice then works from the same text that genships wrote, so a changed ship design changes
  // the mission prices on the next run.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  files::TextReader f(file.string(), bytes.str());
  return typeprice(type, f);
}

}  // namespace

// Writes one file per mission in a fixed line order: total, player and enemy counts, a type and
// target pair per player ship, the enemy types, the two sums with their check values, the
// description, "#", "advanced" and the script. Convoy starts 5, 3, 2, then 0, 1, 2, 2, 21, 1, then
// 41, 42.
void genmissions(const fs::path& root) {
  for (const Mission& m : missions) {
    int32_t cost = 0, rating = 0;
    // Prices are added per ship, not per type: Kessel outpost lists type 2 twice and pays for it
    // twice. The enemies' prices go into rating in the same way.
    for (const PlayerShip& s : m.player) cost += price(root, s.type);
    for (int t : m.enemies) rating += price(root, t);
    const int player = static_cast<int>(m.player.size()), enemies = static_cast<int>(m.enemies.size());
    std::vector<std::string> lines = {std::to_string(player + enemies), std::to_string(player),
                                      std::to_string(enemies)};
    // This order gives the ships the numbers the script uses. In Convoy the player's ships are 1
    // to 3 and the enemies 4 and 5, so the ship added by ADDSHIP becomes 6, the target of the
    // second goal.
    for (const PlayerShip& s : m.player) {
      lines.push_back(std::to_string(s.type));
      lines.push_back(std::to_string(s.target));
    }
    for (int t : m.enemies) lines.push_back(std::to_string(t));
    // Cost comes first, then rating, each followed by its own checkvalue on the next line. The
    // check value is taken from the final sum, so it has to be computed after both loops above.
    for (int32_t v : {cost, rating}) {
      lines.push_back(std::to_string(v));
      lines.push_back(std::to_string(checkvalue(v)));
    }
    lines.insert(lines.end(), m.description.begin(), m.description.end());
    // The description varies in length and may hold empty lines, so this line marks where it
    // stops.
    lines.push_back("#");
    lines.push_back("advanced");
    lines.insert(lines.end(), m.script.begin(), m.script.end());
    // The mission's name becomes the file name, spaces included, as in "Twin Gates.dat"; two
    // missions of the same name would overwrite each other.
    writelines(root / "scenarios" / (std::string(m.name) + ".dat"), lines);
  }
}

}  // namespace gendata
