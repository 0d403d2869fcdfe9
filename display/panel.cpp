// The interface panel of the player's ship, drawn at the end of every running
// tick. It also changes battle state on the way (the power split, the flash
// flags, the radar ping), so the split runs in every HUD mode, drawn or not.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "platform/surface.h"

namespace {

// What each HUD mode shows; the power split and the ship list run in all.
struct PanelShows {
  bool radar, helm, bars, readiness, pointer, alert, strip;
};
constexpr PanelShows fullpanel{true, true, true, true, true, true, true};
constexpr PanelShows reducedpanel{true, true, true, true, true, false, true};
constexpr PanelShows nopanel{false, false, false, false, false, false, false};

// Any mode the HUD key cannot reach draws like mode 3.
const PanelShows& panelshows(uint8_t hudmode) {
  return hudmode == 1 ? fullpanel : hudmode == 2 ? reducedpanel : nopanel;
}

constexpr TColor azure = rgbcolor(0, 128, 255), magenta = rgbcolor(168, 0, 168);

void smallfont(TCanvas& c) {
  c.Font.Name = "default";
  c.Font.Size = 1;
}

}  // namespace

void TForm1::vykreslipanel(Tlod& ship) {
  TCanvas& c = surfacecanvas();
  const PanelShows& show = panelshows(hudmode);
  if (show.radar) {
    if (ship.sensordamage >= 3)
      sensorfailure(ship);
    else
      radar(ship);
  }
  if (show.helm) {
    helmreadout(ship);
    keyflashes();
  }
  if (ship.hull > 0) {
    if (show.bars) powerbars(ship);
    powersplit(ship);
    if (show.readiness) {
      warpcoretext(ship);
      weaponreadiness(ship);
    }
  }
  c.Pen.Width = 1;
  c.Font.Color = 0;
  if (show.pointer) {
    c.Brush.Color = 0;
    targetpointer(ship);
    if (show.alert) alertbar(ship);
    if (show.strip) targetstrip(ship);
  }
  drawshiplist(ship);
  smallfont(c);
  c.Font.Color = 0;
  canvasrelease();
}

void TForm1::sensorfailure(const Tlod& ship) {
  if (ship.hull <= 0) return;
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Color = rgbcolor(255, 0, 0);
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 20;
  canvastextout(panelx + 43, panely + 70, "SENSORS");
  canvastextout(panelx + 40, panely + 100, "DAMAGED");
  if (ship.sensordamage >= 4) canvastextout(panelx + 34, panely + 100, "DESTROYED");
  smallfont(c);
}

void TForm1::helmreadout(const Tlod& ship) {
  if (ship.hull <= 0) return;
  TCanvas& c = surfacecanvas();
  c.Font.Color = azure;
  smallfont(c);
  const int hx = panelx + helmx, hy = panely + helmy;
  canvastextout(hx + 52, hy + 48, std::to_string(ship.heading));
  // Stored speeds are pixels of the current zoom, moved once per engine
  // divisor; the readout shows what the ship covers at zoom 1.
  const double divisor = std::max<int>(1, ship.enginedamage);
  canvastextout(hx + 40, hy - 71, ship.atwarp != 0 ? "WARP" : std::to_string(Round(ship.speed / divisor * meritko)));
}

void TForm1::keyflashes() {
  TCanvas& c = surfacecanvas();
  c.Pen.Color = magenta;
  c.Brush.Color = magenta;
  const int hx = panelx + helmx, hy = panely + helmy;
  struct Box {
    uint8_t& flag;
    int x1, y1, x2, y2;
  };
  const Box boxes[] = {{flashturnleft, hx - 20, hy - 4, hx - 5, hy + 5},
                       {flashturnright, hx + 7, hy - 4, hx + 22, hy + 5},
                       {flashaccelerate, hx - 4, hy - 16, hx + 6, hy - 5},
                       {flashdecelerate, hx - 4, hy + 6, hx + 6, hy + 22}};
  for (const Box& b : boxes) {
    if (b.flag != 1) continue;
    canvasrectangle(b.x1, b.y1, b.x2, b.y2);
    b.flag = 0;
  }
  if (flashhardturnleft == 1) {
    canvaspie(hx - 30, hy - 30, hx + 20, hy + 20, hx - 5, hy - 80, hx - 80, hy - 5);
    flashhardturnleft = 0;
  }
  if (flashhardturnright == 1) {
    canvaspie(hx - 17, hy - 30, hx + 33, hy + 20, hx + 33, hy - 5, hx + 8, hy - 80);
    flashhardturnright = 0;
  }
}

void TForm1::powerbars(const Tlod& ship) {
  canvasrelease();
  // A ship that started with no energy has no per cent to show.
  const int energytens = ship.energypct != 0 ? Round(Round(ship.energy / ship.energypct) / 10.0) : 0;
  const struct {
    int item, offset, segments;
  } columns[] = {{panelitem::wbar, 463, ship.weaponpower},
                 {panelitem::sbar, 495, ship.shieldpower},
                 {panelitem::ebar, 527, ship.enginepower},
                 {panelitem::bbar, 559, energytens},
                 {panelitem::bbbar, 559, ship.freepower}};
  for (const auto& col : columns) {
    TPictureCollectionItem* bar = imageitem(ImageListPanel, col.item);
    for (int k = 1; k <= col.segments; ++k) spritedraw(bar, panelx + col.offset, panely + 130 - 7 * k, 0);
  }
}
