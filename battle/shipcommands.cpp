// The ship commands that battle-file scripts and the goals' command blocks
// share. A script runs at set-up (zoom 1, targets resolved when the set-up
// ends); a command block runs mid-battle (positions divided by the zoom,
// targets set at once, the new ship brought to the current zoom).
#include <memory>
#include <string>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/setup.h"
#include "battle/shiptypes.h"
#include "platform/gamemath.h"

namespace {

// A ship without a sprite of its own draws nothing rather than another
// ship's picture: no list reaches this index.
constexpr uint8_t nosprite = 255;

bool holdsship(const TForm1& f, int n) { return shipat(n, f.lodecount) != nullptr; }

// Zoom-1 pixels into the run's frame: a script runs at zoom 1.
double zoomed(const CommandRun& run, int32_t v) {
  return run.form == CommandForm::goal ? static_cast<double>(v) / meritko : v;
}

void scalepercent(double& value, int32_t pct) { value = Round(pct / 100.0 * value); }

// The ship the command acts on; a block that has not chosen one yet has none.
Tlod* commandship(CommandRun& run) {
  if (run.ship >= 1) return lode[run.ship];
  run.refuse("no ship chosen (SHIP) before this command");
  return nullptr;
}

// A target a command gives ship number `ship`: a script's is checked once all
// its ships exist, a block's must name a ship now.
void settarget(TForm1& f, CommandRun& run, Tlod& s, int ship, int32_t n) {
  if (run.form == CommandForm::script) {
    f.scripttargets[ship] = {n, run.lines.linenumber()};
  } else if (!holdsship(f, n)) {
    run.refuse("no ship " + std::to_string(n) + " to target");
    return;
  }
  s.targetindex = static_cast<uint8_t>(n);
  s.target = lodeslot(n);
}

// How the two forms set up an added ship before its slot lines.
struct AddedShipStart {
  double x, y;
  uint8_t heading;
};

}  // namespace

void TForm1::shipcommands(CommandRun& run) {
  CommandLines& l = run.lines;
  if (l.line() == "SHIP") {
    int32_t n = l.value();
    if (holdsship(*this, n))
      run.ship = n;
    else if (!run.refuse("no ship " + std::to_string(n)))
      run.ship = 0;  // the block's later ship commands must not reach the ship chosen before
  }
  if (l.line() == "SETNAME") {
    Tlod* s = commandship(run);
    const std::string& text = l.next();
    if (s) s->name = text;
  }
  // A command with one number for the current ship; the number is read even
  // when there is no ship, so that it is not taken for a command.
  auto numbered = [&](const char* keyword, auto apply) {
    if (l.line() != keyword) return;
    Tlod* s = commandship(run);
    int32_t v = l.value();
    if (s) apply(*s, v);
  };
  numbered("SETUHEL", [](Tlod& s, int32_t a) { s.heading = static_cast<uint8_t>(a); });
  // From the origin or from the player's ship.
  numbered("SETX", [&](Tlod& s, int32_t v) { s.x = originx + zoomed(run, v); });
  numbered("SETY", [&](Tlod& s, int32_t v) { s.y = originy + zoomed(run, v); });
  numbered("SETRELATIVEX", [&](Tlod& s, int32_t v) { s.x = lode[1]->x + zoomed(run, v); });
  numbered("SETRELATIVEY", [&](Tlod& s, int32_t v) { s.y = lode[1]->y + zoomed(run, v); });
  numbered("SETSPEED", [](Tlod& s, int32_t v) { s.speed = v; });
  numbered("SETTARGET", [&](Tlod& s, int32_t n) { settarget(*this, run, s, run.ship, n); });
  if (l.line() == "SETSHIELD") {
    Tlod* s = commandship(run);
    int32_t q = l.value();
    bool facing = (q >= 1 && q <= 4) || run.refuse("no shield facing " + std::to_string(q));
    int32_t pct = l.value();
    if (s && facing) scalepercent(s->shields[q], pct);
  }
  numbered("SETARMOUR", [](Tlod& s, int32_t pct) { scalepercent(s.armour, pct); });
  numbered("SETHULL", [](Tlod& s, int32_t pct) { scalepercent(s.hull, pct); });
  numbered("SETCONSTANTAI", [](Tlod& s, int32_t m) {
    s.aistate = m;
    s.aifixed = 1;
    if (m != 6) return;  // 6: warp out
    s.warpengaging = 1;
    s.warpcourse = static_cast<uint8_t>(Random(255) + 1);
    s.warpcountdown = 160;
    s.aitimer = 10000;
  });
  numbered("SETWARPCOURSE", [](Tlod& s, int32_t c) { s.warpcourse = static_cast<uint8_t>(c); });
  const struct {
    const char* keyword;
    uint8_t Tlod::*field;
    uint8_t value;
  } switches[] = {{"SETVARIABLEAI", &Tlod::aifixed, 0}, {"DISABLEAI", &Tlod::aioff, 1}, {"ENABLEAI", &Tlod::aioff, 0}};
  for (const auto& w : switches) {
    if (l.line() != w.keyword) continue;
    if (Tlod* s = commandship(run)) s->*w.field = w.value;
  }
}

void TForm1::addshipcommand(CommandRun& run) {
  CommandLines& l = run.lines;
  const bool goal = run.form == CommandForm::goal;
  // A refused command still reads all its lines, so the next command is found.
  bool room = lodecount < maxlode || run.refuse("a battle holds at most 40 ships");
  int32_t t = l.value();
  bool known = (t >= 0 && t <= 80) || run.refuse("no ship type " + std::to_string(t));
  const bool add = room && known;
  const int number = lodecount + 1;

  auto ship = std::make_unique<Tlod>(0, 255, -16000, -16000);
  Tlod& s = *ship;
  s.imageindex = nosprite;
  if (add) {
    nactilod(s, typlodefile(t));
    int index = ImageListShips.count();
    nactizesoub(shipspritepath(t, false), 3);
    s.imageindex = static_cast<uint8_t>(index);
    if (goal) {
      imagerestore(ImageListShips);
      s.prestigevalue = prestigevalueof(s);
    }
  }
  // Side 2 and ship 1 in both forms: the battle routines expect every ship to
  // have a side and a target.
  const AddedShipStart start = goal ? AddedShipStart{-16000, -16000, 0} : AddedShipStart{originx + 300, originy + 2, 128};
  s.targetindex = 1;
  s.target = lodeslot(1);
  s.side = 2;
  s.x = start.x;
  s.y = start.y;
  s.heading = start.heading;

  if (l.next() == "SETTARGET") {
    int32_t n = l.value();
    if (add) settarget(*this, run, s, number, n);
  }
  if (l.next() == "SETTEAM") s.side = static_cast<uint8_t>(l.value());
  const struct {
    const char *absolute, *relative;
    double Tlod::*field;
    double origin;
  } axes[] = {{"SETX", "SETRELATIVEX", &Tlod::x, originx}, {"SETY", "SETRELATIVEY", &Tlod::y, originy}};
  for (const auto& a : axes) {
    l.next();
    bool absolute = l.line() == a.absolute;
    if (!absolute && l.line() != a.relative) continue;
    int32_t v = l.value();
    s.*a.field = (absolute ? a.origin : lode[1]->*a.field) + zoomed(run, v);
  }
  if (l.next() == "SETCOURSE") s.heading = static_cast<uint8_t>(l.value());
  if (!add) return;

  // From zoom 1 to the current zoom as a zoom change scales a ship (a script
  // runs at zoom 1, where this only fills the draw sizes).
  const double f = 1.0 / meritko;
  rescaleobject(s, f, meritko, false);
  for (int r = 1; r <= 3; ++r) s.traildist[r] = static_cast<uint8_t>(Round(s.traildist[r] * f));
  s.hitdistance = Round(s.hitdistance * f);

  shipdefaults(s, run.ship);
  TPictureCollectionItem* sprite = imageitem(ImageListShips, s.imageindex);
  s.radius = spriteradius(s.classname, sprite ? sprite->Picture.width : 0, sprite ? sprite->Picture.height : 0,
                          meritko);
  if (goal) {
    s.rechargeperiod = 1750;
    s.shieldregen = 6;
  }
  s.aisaved = 0;
  lode[number] = ship.release();
  lodecount = static_cast<uint8_t>(number);
}
