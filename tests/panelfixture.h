#pragma once
// A form on a full-size back surface with the player's ship in slot 1, the
// panel's origin and offsets set, and one plain colour per power-bar picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form.h"
#include "platform/surface.h"

constexpr TColor wbarcolour = rgbcolor(248, 0, 0), sbarcolour = rgbcolor(0, 252, 0);
constexpr TColor ebarcolour = rgbcolor(0, 0, 248), bbarcolour = rgbcolor(248, 252, 0);
constexpr TColor bbbarcolour = rgbcolor(0, 252, 248);
constexpr TColor radarblue = rgbcolor(0, 0, 255), radarred = rgbcolor(255, 0, 0);
constexpr TColor radarwhite = rgbcolor(255, 255, 255), radargrey = rgbcolor(128, 128, 128);
constexpr TColor flashmagenta = rgbcolor(168, 0, 168), helmazure = rgbcolor(0, 128, 255);

class PanelFixture : public ::testing::Test {
 protected:
  TForm1 form;
  Tlod* player = nullptr;
  // Radar centre and helm point on the surface.
  int cx = 0, cy = 0, hx = 0, hy = 0;

  void SetUp() override {
    drawinitialize(1024, 768);
    meritko = 1;
    radarscale = 64;
    form.panelx = 0, form.panely = 600;
    form.radarx = 70, form.radary = 80;
    form.helmx = 300, form.helmy = 90;
    cx = 70, cy = 680, hx = 300, hy = 690;
    form.effectslevel = 2;
    TColor bars[] = {wbarcolour, sbarcolour, ebarcolour, bbarcolour, bbbarcolour};
    for (int i = 0; i < 8; ++i) {
      TPictureCollectionItem& item = form.ImageListPanel.add();
      TColor c = i >= 3 ? bars[i - 3] : rgbcolor(8, 8, 8);
      item.Picture.width = 28, item.Picture.height = 5;
      item.Picture.pixels.assign(28 * 5, to565(c));
      item.Picture.black.assign(28 * 5, 0);
    }
    imagerestore(form.ImageListPanel);
    form.clearmapobjects();
    player = &add(1, 0, 0);
    clear();
  }
  void TearDown() override {
    freeships(form);
    meritko = 1;
    radarscale = 64;
  }

  // A whole ship with intact systems at a world offset from the player,
  // appended to the ship array.
  Tlod& add(uint8_t side, double dx, double dy) {
    double x = player ? player->x : 512, y = player ? player->y : 384;
    Tlod* s = new Tlod(0, 255, x + dx, y + dy);
    s->side = side;
    s->hull = 1000;
    s->hullpct = 10;
    s->enginedamage = s->sensordamage = 1;
    s->corepower = 10;
    s->weaponpower = 4, s->shieldpower = 3, s->enginepower = 3;
    s->energy = 1000, s->energypct = 10;
    lode[++form.lodecount] = s;
    return *s;
  }
  // A fighter in carrier slot j at a world offset from the player.
  Tlod& addfighter(Tlod& carrier, int j, double dx, double dy) {
    Tlod* f = new Tlod(0, 255, player->x + dx, player->y + dy);
    f->side = carrier.side;
    f->hull = 10;
    placefighter(carrier, j, f);
    carrier.fighterused[j] = 1;
    return *f;
  }

  // A black surface and the canvas the frame loop leaves to the panel.
  void clear() {
    surfacefill(0);
    TCanvas& c = surfacecanvas();
    c = TCanvas{};
    c.Brush.Color = 0;
    c.Font.Size = 1;
  }
  void draw() { form.vykreslipanel(*player); }

  uint16_t at(int x, int y) const { return surfacepixels()[y * surfacewidth() + x]; }
  bool is(int x, int y, TColor c) const { return at(x, y) == to565(c); }
  // Pixels of a box, row by row.
  std::vector<uint16_t> area(int x, int y, int w, int h) const {
    std::vector<uint16_t> v;
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) v.push_back(at(i, j));
    return v;
  }
  bool blank(int x, int y, int w, int h) const {
    for (uint16_t p : area(x, y, w, h))
      if (p != 0) return false;
    return true;
  }
  // The box as it would be with only TEXT drawn at (x, y) in the small HUD
  // font; the surface and canvas are left as they were.
  std::vector<uint16_t> textalone(int x, int y, int w, int h, const std::string& text, TColor colour) {
    return textalone(x, y, w, h, text, colour, "default", 1, 0);
  }
  // The same in any face and size, on any brush.
  std::vector<uint16_t> textalone(int x, int y, int w, int h, const std::string& text, TColor colour,
                                  const std::string& face, int size, TColor brush) {
    std::vector<uint16_t> saved(surfacepixels(), surfacepixels() + surfacewidth() * surfaceheight());
    TCanvas keep = surfacecanvas();
    clear();
    TCanvas& c = surfacecanvas();
    c.Font.Color = colour, c.Font.Name = face, c.Font.Size = size, c.Brush.Color = brush;
    canvastextout(x, y, text);
    std::vector<uint16_t> v = area(x, y, w, h);
    std::copy(saved.begin(), saved.end(), surfacepixels());
    surfacecanvas() = keep;
    return v;
  }
  // TEXT stands whole at (x, y), its box as if drawn alone.
  bool textshows(int x, int y, const std::string& text, TColor colour, const std::string& face = "default",
                 int size = 1, TColor brush = 0) {
    TCanvas keep = surfacecanvas();
    surfacecanvas().Font.Name = face, surfacecanvas().Font.Size = size;
    const int w = canvastextwidth(text), h = canvastextheight(text);
    surfacecanvas() = keep;
    return area(x, y, w, h) == textalone(x, y, w, h, text, colour, face, size, brush);
  }
};
