#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "combat/weaponarcs.h"
#include "platform/surface.h"

std::string goalfilename(int n) { return "data\\scenarios\\mission\\goal" + std::to_string(n) + ".dat"; }

namespace {

// Everything a goal can set, so that nothing of an ended goal reaches the next.
void cleargoal(GoalState& g) {
  g.waypointgoal = g.primarytargetgoal = g.protectedgoal = 0;
  g.failclock = g.completeclock = 0;
  g.failcounter = g.completecounter = 0;
  g.waypointx = g.waypointy = 50000;
  g.primarytarget = g.protectedship = 0;
}

// A goal's ship number must name a ship of this battle; a bad one is told
// and that kind of goal is not set.
bool validship(const CommandLines& lines, int n, int lodecount) {
  if (shipat(n, lodecount)) return true;
  reporterror(lines.fault("no ship " + std::to_string(n) + " in this battle"));
  return false;
}

// Counts the clock down one tick; true when it has run out.
bool countdown(uint8_t running, int32_t& counter) {
  if (running == 1 && counter > 0) --counter;
  return counter < 1 && running == 1;
}

}  // namespace

void TForm1::dalsigoal() {
  cleargoal(*this);
  if (currentgoal < 0) currentgoal = 0;
  if (currentgoal >= 100) return;
  do ++currentgoal;
  while (goalpending[currentgoal] != 1 && currentgoal < 100);
  if (currentgoal < 1 || goalpending[currentgoal] != 1) return;

  files::TextReader reader(goalfilename(currentgoal), fileformat::battlefile);
  CommandLines lines(reader, "ENDGOAL");
  auto shipgoal = [&](uint8_t& kind, int32_t& ship) {
    int n = lines.value();
    if (!validship(lines, n, lodecount)) return;
    kind = 1;
    ship = n;
  };
  do {
    lines.next();
    if (lines.line() == "SETWAYPOINTX") {
      waypointgoal = 1;
      waypointx = lines.value() / static_cast<double>(meritko) + originx;
    }
    if (lines.line() == "SETWAYPOINTY") {
      waypointgoal = 1;
      waypointy = lines.value() / static_cast<double>(meritko) + originy;
    }
    if (lines.line() == "SETFAILCOUNTER") {
      failclock = 1;
      failcounter = 30 * lines.value();
    }
    if (lines.line() == "SETPROTECTED") shipgoal(protectedgoal, protectedship);
    if (lines.line() == "SETCOMPLETECOUNTER") {
      completeclock = 1;
      completecounter = 30 * lines.value();
    }
    if (lines.line() == "SETPRIMARYTARGET") shipgoal(primarytargetgoal, primarytarget);
  } while (lines.line() != "ENDGOAL");
}

namespace {

// The objective pointer around the player's ship towards the object, with
// its distance in metres.
void goalpointer(TForm1& f, const Tlod& s, double ox, double oy) {
  double d = pointdistance(s.x, s.y, ox, oy);
  if (d <= 300) return;
  int alpha = Round(d) - 250;
  if (alpha > 250 || alpha < 0) alpha = 255;
  int b = ((Round(bearingsin(f.centerx, f.centery, ox, oy)) % 256) + 256) % 256;
  TPictureCollectionItem* item = imageitem(f.ImageListPanel, panelitem::goalpointer);
  if (item)
    spritedrawrotatedalpha(item, Round(s.x + bytecos(b) * 150), Round(s.y + bytesin(b) * 150), itemwidth(item),
                           itemheight(item), 0, 0.5, 0.5, b, alpha);
  TCanvas& c = surfacecanvas();
  c.Font.Color = 16777215;
  c.Brush.Color = 0;
  canvastextout(Round(s.x + bytecos(b) * 110), Round(s.y + bytesin(b) * 110),
                std::to_string(Round(d * meritko * 4)) + " m");
  c.Font.Color = 0;
  canvasrelease();
}

}  // namespace

void TForm1::checkgoal(Tlod& ship) {
  if (goalsactive == 0) return;
  goalsdone = 1;
  for (int g = 1; g <= 100; ++g)
    if (goalpending[g] == 1) goalsdone = 0;

  // A goal ends at most once: what it set is cleared before its block runs,
  // and the next goal starts clean. A broken goal file is told and the
  // sequence goes on.
  auto finish = [&](int outcome) {
    if (outcome == 1)
      goalpending[currentgoal] = 0;
    else {
      goalpending[0] = 1;
      for (int g = 1; g <= 100; ++g) goalpending[g] = 0;
    }
    cleargoal(*this);
    try {
      onfinish(outcome);
    } catch (const FileError& e) {
      reporterror(e);
    }
    if (outcome == 0) return;
    try {
      dalsigoal();
    } catch (const FileError& e) {
      reporterror(e);
    }
  };

  if (primarytargetgoal == 1) {
    Tlod* t = shipat(primarytarget, lodecount);
    if (t) goalpointer(*this, ship, t->x, t->y);
    if (countdown(failclock, failcounter)) return finish(0);
    if (t && t->hull <= 0) return finish(1);
  }
  if (protectedgoal == 1) {
    Tlod* t = shipat(protectedship, lodecount);
    if (t) goalpointer(*this, ship, t->x, t->y);
    // A ship found lost died while the clock still ran: the loss comes
    // first, as with the other kinds.
    bool out = countdown(completeclock, completecounter);
    if (t && t->hull <= 0) return finish(0);
    if (out) return finish(1);
  }
  if (waypointgoal == 1) {
    goalpointer(*this, ship, waypointx, waypointy);
    if (countdown(failclock, failcounter)) return finish(0);
    if (Round(pointdistance(ship.x, ship.y, waypointx, waypointy) * meritko * 4) <= 2000) return finish(1);
  }
  // The clocks are drawn once, by the frame loop's mission clock after the
  // ships: a drawing here would only be covered by that one.
}
