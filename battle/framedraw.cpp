// What the battle frame draws besides the ships' own routines: the frozen
// screen, the map objects, the mission clock and the panel frame.
#include <string>

#include "app/form.h"
#include "battle/framedraw.h"
#include "battle/lod.h"
#include "frontend/creators.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// Thirty ticks make a second and 1800 a minute. Neither number is padded: 3750 ticks give "2 : 5",
// from 3750 / 1800 = 2 and 125 % 60 = 5.
std::string clocktext(int32_t ticks) {
  return "REMAINING TIME : " + std::to_string(ticks / 1800) + " : " + std::to_string((ticks / 30) % 60);
}

// The limits are two minutes and one minute at 30 ticks a second, and both belong to the lower
// band: exactly 3600 ticks already takes the second colour.
TColor clockcolour(int32_t ticks) {
  if (ticks > 3600) return 16752640;
  if (ticks > 1800) return 65535;
  return 255;
}

}  // namespace

void drawsprite(TDXImageList& list, const Tlod& s, double x, double y) {
  spritedrawrotatedalpha(imageitem(list, s.imageindex), Round(x), Round(y), s.width, s.height, 0, 0.5, 0.5,
                         s.heading, s.alpha);
}

void TForm1::drawmapobjects() {
  if (effectslevel == 0 || background != "space") return;
  int z = meritko == 4 ? 2 : meritko == 2 ? 1 : 0;
  for (int j = 1; j <= 6 && j <= mlhovinycount; ++j) {
    // Object j owns three consecutive pictures, one per zoom, so it is drawn only once 3 * j are
    // loaded. Object 2 at meritko 4 takes item 3 * 1 + 2 = 5, the last of its three.
    if (mlhovinyimages < 3 * j) continue;
    int m = mlhovinylist[j];
    if (m < 1 || m > mlhovinykinds) continue;
    TPictureCollectionItem* item = imageitem(ImageListNebulae, 3 * (j - 1) + z);
    if (!item) continue;
    spritedraw(item, Round(mlhovinyx[m] - itemwidth(item) / 2.0), Round(mlhovinyy[m] - itemheight(item) / 2.0),
               0);
  }
}

// Draws the battle as it stands without moving anything: no AI, weapon, timer or goal step runs
// from here. The quote screen replaces the whole picture.
void TForm1::drawfrozen() {
  if (quotescreen == 1) {
    randomquote();
    return;
  }
  vykreslihvezdy();
  canvasrelease();
  drawmapobjects();
  for (int i = 1; i <= lodecount; ++i) {
    Tlod* s = lode[i];
    if (!s) continue;
    // The player's ship is drawn at its own x, y here like the others, while playertick draws it
    // at centerx, centery.
    if (s->hull > 0) drawsprite(ImageListShips, *s, s->x, s->y);
    eachfighter(*s, [&](Tlod& f, int) {
      if (f.hull > 0) drawsprite(ImageListFighters, f, f.x, f.y);
    });
  }
  if (showtext)
    spritedraw(imageitem(ImageListBriefing, 0), Round(surfacewidth() / 2.0) - 320, 100, 0);
  else
    spritedraw(imageitem(ImageListPanel, panelitem::paused), Round(surfacewidth() / 2.0) - 168, 350, 0);
  if (showpicture == 1) spritedraw(imageitem(ImageListBriefing, 1), 295, 120, 0);
  TCanvas& c = surfacecanvas();
  c.Font.Color = 16752640;
  c.Brush.Color = 0;
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 10;
  // An "ENDTEXT" entry leaves its row blank but does not end the loop, so later entries still
  // appear, each on its fixed row from 370 down to 505.
  if (showtext == 1)
    for (int u = 1; u <= 10; ++u)
      if (displaytext[u] != "ENDTEXT") canvastextout(230, 355 + 15 * u, displaytext[u]);
  // The running tick silences this sound when no beam is on. That check does not run while frozen,
  // so the sound is stopped here.
  soundstop(soundfind("tractor"));
  canvasrelease();
}

void TForm1::missionclock() {
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 15;
  // The margins it has from the right and bottom edges of 1024 x 768, so that
  // it stays on the screen at 800 x 600.
  int x = surfacewidth() - 224, y = surfaceheight() - 208;
  bool fail = failclockcounts() && failcounter > 0;
  if (fail) {
    c.Font.Color = clockcolour(failcounter);
    canvastextout(x, y, clocktext(failcounter));
  }
  // Both clocks at once stand one above the other, not over each other.
  if (completeclockcounts() && completecounter > 0) {
    c.Font.Color = clockcolour(completecounter);
    canvastextout(x, fail ? y - canvastextheight("R") : y, clocktext(completecounter));
  }
  // panelframe sets colours but no font, so its readouts use whatever font the canvas holds by
  // then.
  canvasrelease();
  c.Font.Name = "default";
  c.Font.Size = 8;
}

void TForm1::panelframe(Tlod& p) {
  TPictureCollectionItem* general = imageitem(ImageListPanel, panelitem::general);
  if (hudmode != 3) {
    spritedraw(p.race < 7 ? general : imageitem(ImageListInterfaces, 0), panelx, panely, 0);
  }
  // The side bars belong to the full panel of factions below 7. A missing picture counts as width
  // 0, which keeps the positions defined.
  if (hudmode < 2 && p.race < 7) {
    TPictureCollectionItem* left = imageitem(ImageListPanel, panelitem::leftbar);
    spritedraw(left, panelx - (left ? itemwidth(left) : 0), panely, 0);
    spritedraw(imageitem(ImageListPanel, panelitem::rightbar), panelx + (general ? itemwidth(general) : 0),
               panely, 0);
  }
  if (hudmode != 3) {
    TCanvas& c = surfacecanvas();
    c.Brush.Color = 0;
    auto readout = [&](double percent, int32_t x, int32_t y) {
      int a = Round(percent);
      // The colour follows the rounded percentage: 25.4 becomes 25 and takes the lowest band,
      // while 70 already takes the highest.
      c.Font.Color = a <= 25 ? 255 : a < 70 ? 65535 : 16752640;
      std::string text = std::to_string(a) + "%";
      if (a < 100)
        canvastextout(panelx + x + 6, panely + y, text);
      else
        canvastextout(panelx + x, panely + y, text);
    };
    readout(armourpercent(p), armourx, armoury);
    readout(hullpercent(p), hullx, hully);
  }
  canvasrelease();
  if (hudmode != 3) spritedraw(imageitem(ImageListWireframes, 0), panelx + 165, panely + 32, 0);
}

void TForm1::creatorframerate() {
  if (creatorindex(creatoraccounts(), playername) == 0) canvastextout(10, 20, std::to_string(framerate.rate));
}
