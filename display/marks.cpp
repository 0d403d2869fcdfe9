// The schematic marks of the player's ship: one call draws one mount's mark
// from the class's table entries, and leaves pen, brush and font alone.
#include <span>

#include "app/form.h"
#include "display/marktables.h"
#include "platform/surface.h"

namespace {

using marktables::Entry;
using marktables::Form;
using marktables::Mark;
using marktables::Ref;

struct Origin {
  int panelx, panely, screenwidth;

  int x(const Mark& m, int v) const {
    if (m.ref == Ref::panel) return panelx + v;
    return screenwidth == 800 ? v : v + m.shift.x;
  }
  int y(const Mark& m, int v) const {
    if (m.ref != Ref::screen) return panely + v;
    return screenwidth == 800 ? v : v + m.shift.y;
  }
};

// Tubes and cells are drawn STEPS steps from box 0: ellipses for torpedo
// tubes, rectangles for pulse cells.
void drawmark(const Mark& m, const Origin& o, int steps = 0, bool rectangle = false) {
  int px[6], py[6];
  for (int i = 0; i < m.count; ++i) {
    px[i] = o.x(m, m.p[i].x) + steps * m.step.x;
    py[i] = o.y(m, m.p[i].y) + steps * m.step.y;
  }
  switch (m.form) {
    case Form::line:
      canvasmoveto(px[0], py[0]);
      for (int i = 1; i < m.count; ++i) canvaslineto(px[i], py[i]);
      break;
    case Form::arc:
    case Form::doublearc:
      for (int i = 2; i + 1 < m.count; i += 2) canvasarc(px[0], py[0], px[1], py[1], px[i], py[i], px[i + 1], py[i + 1]);
      break;
    case Form::ellipse: canvasellipse(px[0], py[0], px[1], py[1]); break;
    case Form::box:
      if (rectangle)
        canvasrectangle(px[0], py[0], px[1], py[1]);
      else
        canvasellipse(px[0], py[0], px[1], py[1]);
      break;
  }
}

// Every entry whose key is the ship's class (a station entry: its name) and
// that has a mark for the index; a ship matching two entries gets both.
template <typename Draw>
void eachmark(std::span<const Entry> table, const Tlod& ship, int bank, int index, Draw draw) {
  for (const Entry& e : table) {
    if (e.key != (e.byname ? ship.name : ship.classname)) continue;
    if (const Mark* m = marktables::markof(e, bank, index)) draw(*m);
  }
}

}  // namespace

void TForm1::vykreslibeammark(const Tlod&, int32_t emitter) {
  const Origin o{panelx, panely, screenwidth};
  if (!lode[1]) return;
  eachmark(marktables::beamtable(), *lode[1], 0, emitter, [&](const Mark& m) { drawmark(m, o); });
}

void TForm1::vykreslitorpedomark(const Tlod&, int32_t bank, int32_t launcher, int32_t tube) {
  const Origin o{panelx, panely, screenwidth};
  if (!lode[1]) return;
  eachmark(marktables::torpedotable(), *lode[1], bank, launcher, [&](const Mark& m) { drawmark(m, o, tube); });
}

void TForm1::vykreslipulsemark(const Tlod&, int32_t bank, int32_t emitter, int32_t cell) {
  const Origin o{panelx, panely, screenwidth};
  if (!lode[1]) return;
  eachmark(marktables::pulsetable(), *lode[1], bank, emitter, [&](const Mark& m) { drawmark(m, o, cell, true); });
}
