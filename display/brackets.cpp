// The player's target in the battle view: four corners and four ticks in one
// of three sizes by its radius, and the slot labels of the ship list.
#include <string>

#include "app/catalogue.h"
#include "app/form.h"
#include "battle/lod.h"
#include "battle/view.h"
#include "display/sightings.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

// One size of bracket: the first corner picture of each side (RT, LT, LB, RB
// follow it), its tick picture, and where corners and ticks stand from the
// edges of the target's circle.
struct BracketSize {
  int enemy, friendly, tick;
  int right, left, corner;  // corner offsets: RT/RB from X+, LT/LB from X-, all from Y-/Y+
  int ticknear, tickfar;    // ticks: up from Y+, down from Y-
};

constexpr BracketSize large{12, 24, 8, 20, 12, 5, 15, 10};
constexpr BracketSize medium{16, 28, 9, 10, 6, 2, 7, 5};
constexpr BracketSize small{20, 32, 10, 5, 3, 1, 3, 2};

const BracketSize& bracketsize(int32_t radius) {
  if (radius > 60) return large;
  if (radius > 30) return medium;
  return small;
}

void drawbrackets(TDXImageList& panel, const Tlod& t) {
  const BracketSize& z = bracketsize(t.radius);
  const int first = t.side == 1 ? z.friendly : z.enemy;
  const int xp = R(t.x + t.radius), xm = R(t.x - t.radius);
  const int yp = R(t.y + t.radius), ym = R(t.y - t.radius);
  auto piece = [&](int item, int x, int y) { spritedraw(imageitem(panel, item), x, y, 0); };
  piece(first, xp - z.right, ym - z.corner);
  piece(first + 1, xm - z.left, ym - z.corner);
  piece(first + 2, xm - z.left, yp - z.corner);
  piece(first + 3, xp - z.right, yp - z.corner);
  piece(z.tick, xp, yp - z.ticknear);
  piece(z.tick, xp, ym + z.tickfar);
  piece(z.tick, xm - z.left, yp - z.ticknear);
  piece(z.tick, xm - z.left, ym + z.tickfar);
}

}  // namespace

void TForm1::zamerovaciukazatel() {
  Tlod* player = lode[1];
  const Tlod* t = player ? targetship(*player) : nullptr;
  if (t && t->hull > 0 && markable(*t)) drawbrackets(ImageListPanel, *t);
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Color = rgbcolor(255, 255, 255);
  if (shiplist == 1) {
    const double m = meritko;
    for (int i = 2; i <= lodecount; ++i) {
      const Tlod* s = lode[i];
      if (!s || s->hull <= 0 || !markable(*s)) continue;
      canvastextout(R(s->x + s->radius + 12 / m), R(s->y + s->radius + 5 / m), std::to_string(i));
    }
  }
  canvasrelease();
}
