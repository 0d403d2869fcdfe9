#pragma once
// The battle editor through the whole-program runner: each test puts the menu
// in the editor and plays mouse events, one tick at a time, then reads the
// form and the frame the tick presented.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/view.h"
#include "frontend/factions.h"
#include "frontend/playerfiles.h"
#include "platform/editbox.h"
#include "platform/surface.h"
#include "programfixture.h"

// Where the editor's things stand at the 1024 x 768 menu display.
struct Point {
  int x, y;
};
constexpr Point forwardarrow{957, 225}, backarrow{162, 225};
constexpr Point playerhalf{250, 470}, enemyhalf{420, 470};
constexpr Point addtool{60, 383}, targettool{60, 403}, removetool{60, 423}, autotargettool{60, 443};
constexpr Point resetbutton{60, 463}, startbutton{60, 503}, effectsbutton{90, 743}, soundsbutton{280, 743};
constexpr Point statsbutton{800, 713}, panel{700, 400}, nowhere{60, 600};

inline Point emblem(int faction) { return {Round(faction * 102 + 51.0) + 100 + 51, 50}; }

class Editor : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    start();
    playto(KeyScript::parse("1 KEY SPACE\n"), 1);  // past the splash, to the login
    ineditor({}, {});
    form().prestige = form().rankprestige = 100000;
  }
  void TearDown() override {
    UserEdit.Text.clear();
    ProgramFixture::TearDown();
  }
  TForm1& form() { return runner->form(); }

  // One tick with the script lines given (each without its tick number).
  void tick(const std::vector<std::string>& events = {}) {
    std::string script;
    for (const std::string& e : events) script += std::to_string(runner->tick() + 1) + " " + e + "\n";
    runner->step(KeyScript::parse(script));
  }
  void click(Point p, bool right = false) {
    tick({"CLICK " + std::to_string(p.x) + " " + std::to_string(p.y) + (right ? " right" : "")});
  }
  void moveto(Point p) { tick({"MOVE " + std::to_string(p.x) + " " + std::to_string(p.y)}); }

  // The carousel slot k of the faction shown, as the player clicks it.
  Point slot(int k) {
    const int first = factionrange(form().selectedfaction, 0), n = factionrange(form().selectedfaction, 1) - first;
    const int shown = n < 8 ? n + 1 : 8;
    return {Round((1024 - 95.0 * shown) / 2 + 95 * k) + 60 + 35, 235};
  }
  // Chooses a ship type as the player does: its emblem, the pages forward,
  // its slot.
  void choose(int type) {
    int faction = 0;
    for (int i = 0; i < menufactioncount; ++i)
      if (type >= factionrange(i, 0) && type <= factionrange(i, 1)) faction = i;
    click(emblem(faction));
    while (type - factionrange(faction, 0) - form().carouseloffset >= 8) click(forwardarrow);
    click(slot(type - factionrange(faction, 0) - form().carouseloffset));
    ASSERT_EQ(form().selectedtyplode, type);
  }
  void place(int type, Point half) {
    choose(type);
    click(half);
  }
  Point mapship(int side, int j) { return {form().fleetpos[side][j][0], form().fleetpos[side][j][1]}; }
  std::vector<int> targets() {
    std::vector<int> t;
    for (int i = 1; i <= form().fleetcount[1]; ++i) t.push_back(form().fleettargets[i]);
    return t;
  }
  std::vector<int> fleet(int side) {
    std::vector<int> t;
    for (int i = 1; i <= form().fleetcount[side]; ++i) t.push_back(form().fleettypes[side][i]);
    return t;
  }
  // Pixels of a box of the frame last presented, cut at the frame's edges
  // (a text near the bottom has its box reach past it).
  std::vector<uint16_t> pixels(int x, int y, int w, int h) {
    std::vector<uint16_t> out;
    for (int j = std::max(y, 0); j < std::min(y + h, surfaceheight()); ++j)
      for (int i = std::max(x, 0); i < std::min(x + w, surfacewidth()); ++i)
        out.push_back(surfacepixels()[j * surfacewidth() + i]);
    return out;
  }
  // The editor's sounds that a click here begins, in the order beep, confirm,
  // notavailable, back.
  std::string soundsof(Point p) {
    const char* const all[] = {"beep", "confirm", "notavailable", "back"};
    for (const char* name : all) soundstop(soundfind(name));
    click(p);
    std::string began;
    for (const char* name : all)
      if (soundplaying(soundfind(name)) > 0) began += (began.empty() ? "" : " ") + std::string(name);
    return began;
  }
  // The player "pilot" logged in, with a prestige file and a statistics file
  // (thirteen zeros unless given).
  void pilot(int32_t prestige, std::string stats = {}) {
    UserEdit.Text = form().playername = "pilot";
    put("data/settings/pilotprestige.dat",
        std::to_string(prestige) + "\r\n" + std::to_string(checkvalue(prestige)) + "\r\n0\r\n0\r\n");
    for (int i = 0; stats.empty() && i < 13; ++i) stats += "0\r\n";
    put("data/settings/pilotstats.dat", stats);
  }
  // The frame last presented holds this text at (x, y): drawn over it once
  // more, in the face, size and colour given on black, it changes no pixel.
  bool shows(int x, int y, const char* face, int size, TColor colour, const std::string& text) {
    const std::vector<uint16_t> before = pixels(x - 40, y - 5, 400, 35);
    TCanvas& c = surfacecanvas();
    c.Font.Name = face;
    c.Font.Size = size;
    c.Font.Color = colour;
    c.Brush.Color = 0;
    canvastextout(x, y, text);
    canvasrelease();
    return pixels(x - 40, y - 5, 400, 35) == before;
  }
  // The frame last presented holds this ImageListPomObr picture at (x, y).
  bool pictureat(int item, int x, int y) {
    const std::vector<uint16_t> before = pixels(x, y, 120, 18);
    spritedraw(imageitem(form().ImageListPomObr, item), x, y, 0);
    return pixels(x, y, 120, 18) == before;
  }
  static bool any(const std::vector<uint16_t>& p, TColor c) {
    for (uint16_t v : p)
      if (v == to565(c)) return true;
    return false;
  }
};
