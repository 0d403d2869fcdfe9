// The ship descriptions (one per type, beside its ship file) and the
// faction descriptions of the battle editor's text panel.
#include "texts.h"

#include <cctype>
#include <sstream>

#include "battle/shiptypes.h"
#include "gendata.h"
#include "output.h"
#include "ships_designs.h"

namespace gendata {

namespace {

// The panel shows lines of about this many characters in its small face.
constexpr size_t panelwidth = 50;

// Whole class names are tested first, then a hull code and role codes are searched anywhere in the
// name. The two may share a hyphen: CA-FS holds both "CA-" and "-FS" and gives "Heavy cruiser,
// fire support".
std::string rolename(const ShipDesign& d) {
  std::string c = d.classname;
  if (c == "SB") return "Starbase";
  if (c == "TU") return "Defence turret";
  if (c == "TR") return "Transport";
  if (c == "fighters") return "Fighter";
  struct Code {
    const char* code;
    const char* name;
  };
  static const Code hulls[] = {{"CA-", "Heavy cruiser"}, {"CL-", "Light cruiser"}, {"BB-", "Battleship"},
                               {"BC-", "Battlecruiser"}, {"DD-", "Destroyer"},     {"FF-", "Frigate"},
                               {"WD-", "Warship destroyer"}, {"DN-", "Dreadnought"}};
  static const Code roles[] = {{"-FS", ", fire support"}, {"-CC", ", command carrier"}, {"-ES", ", escort"},
                               {"-EX", ", explorer"},     {"-SC", ", scout"},          {"-WS", ", warship"},
                               {"-TS", ", temporal ship"}};
  std::string out;
  // There is no early exit, so the last matching hull in the table wins, whereas every matching
  // role is appended.
  for (const Code& h : hulls)
    if (c.find(h.code) != std::string::npos) out = h.name;
  for (const Code& r : roles)
    if (c.find(r.code) != std::string::npos) out += r.name;
  return out.empty() ? "Warship" : out;
}

const char* shotname(int picture) {
  switch (picture) {
    case quantum: return "Quantum";
    case photon: return "Photon";
    case plasma: return "Plasma";
    case ion: return "Ion";
    case polaron: return "Polaron";
    case nessonic: return "Nessonic";
    case vellaxon: return "Vellaxon";
    default: return "Missile";
  }
}

// Banks are numbered 1 to 4 here, while the mount arrays used for drawing run from 0 to 3.
int total(const char* counts) {
  int n = 0;
  for (int k = 1; k <= 4; ++k) n += bankcount(counts, k);
  return n;
}

// Builds the panel text of type t, which indexes the design, the blurb and the folder alike.
// Equipment the ship lacks gets no line.
std::vector<std::string> lodtext(int t) {
  const ShipDesign& d = shipdesigns[t];
  std::vector<std::string> l;
  std::string role = rolename(d);
  // Both branches add exactly two lines, so the blank row for the price is always the third.
  if (std::string(d.classname).size() > 3) {
    l.push_back(d.classname);
    l.push_back(role);
  } else {  // the class codes of stations, turrets and transports
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : role) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    l.push_back(typlodefolder(t) + " " + role);
    l.push_back(std::string("Class ") + d.classname);
  }
  l.push_back("");  // the panel shows the price on this row
  for (const std::string& w : wrap(shipblurb(t), panelwidth)) l.push_back(w);
  l.push_back("");
  l.push_back("Shields  fore " + std::to_string(d.shieldfore) + ", sides " + std::to_string(d.shieldside) +
              ", aft " + std::to_string(d.shieldaft));
  l.push_back("Armour " + std::to_string(d.armour) + ", hull " + std::to_string(d.hullpoints) + ", energy " +
              std::to_string(d.energy));
  if (d.beams) l.push_back("Beam emitters: " + std::to_string(d.beams));
  if (int n = total(d.torpedoes))
    l.push_back("Torpedo launchers: " + std::to_string(n) + " (" + shotname(d.torpedo1) + ", " +
                shotname(d.torpedo2) + ")");
  if (int n = total(d.pulses)) l.push_back("Pulse cannons: " + std::to_string(n));
  if (d.fighters) l.push_back("Fighters: " + std::to_string(d.fighters));
  if (d.cloak) l.push_back("Cloaking device");
  if (d.maxspeed > 0) {
    // A stream prints a fractional speed as 7.5, where to_string would give 7.500000.
    std::ostringstream s;
    s << "Top speed " << d.maxspeed << ", sensors " << int(d.sensor);
    l.push_back(s.str());
  } else {
    l.push_back("Fixed in place, sensors " + std::to_string(d.sensor));
  }
  l.push_back("#");
  return l;
}

}  // namespace

// Fills lines greedily, counting bytes and one space between words. At width 10, "red beams grey"
// breaks after "red beams", since 9 + 1 + 4 exceeds 10. Runs of white space and line breaks in the
// text collapse to one space, empty text gives no lines, and a word longer than width stays whole
// on a line of its own.
std::vector<std::string> wrap(const std::string& text, size_t width) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string word, line;
  while (in >> word) {
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out.push_back(line);
  return out;
}

// A ship's text takes its file name from typlodenames, while a faction's name already includes its
// subfolder.
void gentexts(const std::filesystem::path& root) {
  for (int t = 0; t < shiptypecount; ++t)
    writelines(root / "game" / typlodefolder(t) / (std::string(typlodenames[t]) + ".txt"), lodtext(t));
  for (const FactionText& f : factiontexts()) writelines(root / "menu" / f.file, f.lines);
}

}  // namespace gendata
