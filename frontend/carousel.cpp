// The eight faction emblems and the carousel of the chosen faction's ships,
// with their prices. Mouse positions become a faction, a page and a slot only
// through the bounds below, so no click reaches past a faction's range.
#include <algorithm>
#include <string>

#include "app/form.h"
#include "battle/view.h"
#include "frontend/editorlayout.h"
#include "frontend/factions.h"
#include "platform/surface.h"

namespace {

// The index of the special row in menufactions; the emblems and the carousel both test against it.
constexpr int specialfaction = 7;
constexpr int32_t specialrank = 500000;  // the special ships open above it

// The carousel of a faction: how many slots it shows and how far it pages.
struct CarouselRange {
  int first = 0, shown = 1, maxoffset = 0;
  double pitch = 0, left = 0;  // slot spacing; where the row of slots begins
};

// n is the last type minus the first, one less than the number of ships. Types 0 to 21 give n =
// 21, so 8 slots and offsets 0 to 14, the last page showing 14 to 21. Types 38 to 40 give n = 2,
// so 3 slots and no paging.
CarouselRange carouselrange(int faction) {
  CarouselRange r;
  r.first = factionrange(faction, 0);
  const int n = factionrange(faction, 1) - r.first;
  r.shown = n < 8 ? n + 1 : 8;
  r.maxoffset = n < 8 ? 0 : n - 7;
  r.pitch = slotwidth + slotheight / 2.0;
  r.left = (surfacewidth() - r.pitch * r.shown) / 2;
  return r;
}

int slotx(const CarouselRange& r, int k) { return Round(r.left + r.pitch * k) + 60; }

}  // namespace

void TForm1::emblems() {
  for (int i = 0; i < menufactioncount; ++i) {
    const int c = Round(i * znaksize + znaksize / 2.0) + 100;
    if (mouseleft == 1 && within(mousex, c, c + znaksize) && within(mousey, znakrowy, znakrowy + znaksize)) {
      readfactiontext(i);
      // The special faction needs more than 500000, so exactly 500000 is refused. readfactiontext
      // has already run by then, and the refusal replaces its text with a single line.
      if (i != specialfaction || rankprestige > specialrank) {
        std::fill(std::begin(znakselected), std::end(znakselected), 0);
        maptool = 1;
        playersound("beep", 0);
        znakselected[i] = 1;
        selectedfaction = static_cast<uint8_t>(i);
        selectedtyplode = factionrange(i, 0);
        carouseloffset = 0;
      } else {
        panelclear(textcount);
        textfirst = 0;
        textcount = 1;
        textlines[1] = refusal::specialships();
        playersound("notavailable", 0);
      }
    }
    // The chosen emblem is fully opaque; the others fade by 10 a call down to 95, so one just
    // deselected takes 16 calls. The max stops a value such as 100 at 95 instead of 90.
    if (znakselected[i] == 1) znakalpha[i] = 255;
    else if (znakalpha[i] > 95) znakalpha[i] = static_cast<uint8_t>(std::max(95, znakalpha[i] - 10));
    else znakalpha[i] = 95;
    spritedrawalpha(imageitem(ImageListZnaky, i), Round(i * znaksize) + 150, znakrowy,
                    Round((i + 1) * znaksize) + 150, znakrowy + znaksize, 0, znakalpha[i]);
  }
}

void TForm1::carousel() {
  if (selectedfaction >= menufactioncount) selectedfaction = 0;
  const CarouselRange r = carouselrange(selectedfaction);
  carouseloffset = std::clamp(carouseloffset, 0, r.maxoffset);
  if (r.maxoffset > 0) {
    for (int a = 0; a < 2; ++a) {
      const bool shown = a == 0 ? carouseloffset > 0 : carouseloffset < r.maxoffset;
      if (!shown) continue;
      // a = 0 puts the left arrow one arrow width clear of the first slot; a = 1 puts the right
      // arrow the same distance past the eighth.
      const int x = Round(r.left) + a * Round(r.pitch * 7 + slotwidth + 3 * arrowsize) - 2 * arrowsize + 60;
      spritedrawrotated(imageitem(ImageListPomObr, a), x, slotrowy, arrowsize, slotheight, 0, 0, 0, 0);
      if (mouseleft == 1 && within(mousex, x, x + arrowsize) && within(mousey, slotrowy, slotrowy + slotheight)) {
        playersound("beep", 0);
        // A page moves by 7 of the 8 slots, so one ship stays in view: offsets 0, 7, 14 for types
        // 0 to 21, but 0, 2 for types 41 to 50.
        carouseloffset = std::clamp(carouseloffset + (a == 0 ? -7 : 7), 0, r.maxoffset);
      }
    }
  }
  const bool special = selectedfaction == specialfaction;
  TCanvas& c = surfacecanvas();
  for (int k = 0; k < r.shown; ++k) {
    // With paging, k ends at 7 and the offset at n - 7, so t never passes the faction's last type.
    const int t = r.first + k + carouseloffset, x = slotx(r, k);
    const int32_t price = nactiprestige(t);
    const bool affordable = prestige >= price;
    if (special && !affordable) {
      const TFont font = c.Font;
      c.Font.Color = refusalred;
      c.Font.Size = 16;
      c.Font.Name = "haettenschweiler";
      canvastextout(x, slotrowy, "TOP SECRET");
      c.Font.Name = font.Name;
      c.Font.Size = font.Size;
    } else {
      spritedraw(imageitem(ImageListPreviewShips, t), x, slotrowy, 0);
    }
    if (!special && !affordable) {
      c.Pen.Width = 4;
      c.Pen.Color = refusalred;
      canvasellipse(x + slotwidth - 10, slotrowy + slotwidth - 20, x + slotwidth - 5, slotrowy + slotwidth - 15);
      c.Pen.Width = 1;
    }
    // An ordinary ship beyond the player's prestige can still be picked and read about; placeship
    // refuses it for the player's side.
    if (mouseleft == 1 && within(mousex, x, x + slotwidth) && within(mousey, slotrowy, slotrowy + slotwidth) &&
        (affordable || !special)) {
      maptool = 1;
      playersound("beep", 0);
      selectedtyplode = t;
      readlodtext(t, price);
    }
  }
}
