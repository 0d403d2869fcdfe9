// The schematic marks that the game's panel draws, read from its mark
// tables, and the schematic transforms of the types whose marks were fixed
// before their pictures. Mounts of every class in the tables are taken from
// the marks, so that sprite, ship file, schematic and panel agree.
#include "ships_marks.h"

#include <cmath>
#include <span>
#include <string_view>
#include <utility>

#include "display/marktables.h"

namespace gendata {

namespace {

// A mark given in screen pixels of the 1024 x 768 display lies at
// value + shift - panel origin.
constexpr double panelx = (1024 - panelwidth) / 2, panely = 768 - panelheight;
constexpr Point origin{165, 32};  // schematic's place on the panel

using P = std::vector<Point>;

struct Entry {
  std::string_view key;
  bool byname;
  char weapon;  // 'b' beam, 't' torpedo, 'p' pulse
  int bank, index;
  char form;  // 'l' line or polyline, 'a' arc, 'A' double arc, 'e' ellipse, 'x' tube or cell box
  P points;
  Point step;
  char ref = 'p';  // 'p' panel, 's' screen with shift, 'x' x screen with shift, y panel
  double sx = 0, sy = 0;
};

// The game's mark tables, in the form the placement below reads.
std::vector<Entry> build() {
  using marktables::Form;
  using marktables::Ref;
  std::vector<Entry> e;
  const std::pair<char, std::span<const marktables::Entry>> tables[] = {
      {'b', marktables::beamtable()}, {'t', marktables::torpedotable()}, {'p', marktables::pulsetable()}};
  for (const auto& [weapon, table] : tables)
    for (const marktables::Entry& entry : table)
      for (const marktables::Mark& m : entry.marks) {
        Entry out{entry.key, entry.byname, weapon, m.bank, m.index, 'l', {}, {double(m.step.x), double(m.step.y)}};
        for (int i = 0; i < m.count; ++i) out.points.push_back({double(m.p[i].x), double(m.p[i].y)});
        out.form = m.form == Form::arc ? 'a' : m.form == Form::doublearc ? 'A' : m.form == Form::ellipse ? 'e'
                 : m.form == Form::box ? 'x' : 'l';
        out.ref = m.ref == Ref::screen ? 's' : m.ref == Ref::screenx ? 'x' : 'p';
        out.sx = m.shift.x, out.sy = m.shift.y;
        e.push_back(out);
      }
  return e;
}

const std::vector<Entry>& entries() {
  static const std::vector<Entry> e = build();
  return e;
}

Point resolve(const Entry& e, Point p) {
  Point q = p;
  if (e.ref == 's' || e.ref == 'x') q.x += e.sx - panelx;
  if (e.ref == 's') q.y += e.sy - panely;
  return {q.x - origin.x, q.y - origin.y};
}

double pathlength(const P& p) {
  double l = 0;
  for (size_t i = 1; i < p.size(); ++i) l += std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
  return l;
}

// Where the mount lies that a mark stands for.
Point anchor(const Entry& e, const P& c, int count) {
  switch (e.form) {
    case 'l': {
      double half = pathlength(c) / 2;
      for (size_t i = 1; i < c.size(); ++i) {
        double seg = std::hypot(c[i].x - c[i - 1].x, c[i].y - c[i - 1].y);
        if (half <= seg || i + 1 == c.size()) {
          double f = seg > 0 ? std::min(1.0, half / seg) : 0;
          return {c[i - 1].x + f * (c[i].x - c[i - 1].x), c[i - 1].y + f * (c[i].y - c[i - 1].y)};
        }
        half -= seg;
      }
      return c[0];
    }
    case 'a':
    case 'A': {
      double mx = (c[0].x + c[1].x) / 2, my = (c[0].y + c[1].y) / 2;
      double rx = (c[1].x - c[0].x) / 2, ry = (c[1].y - c[0].y) / 2;
      double a1 = std::atan2((c[2].y - my) / ry, (c[2].x - mx) / rx);
      double a2 = std::atan2((c[3].y - my) / ry, (c[3].x - mx) / rx);
      // Counter-clockwise on screen: the angle falls from the start to the end.
      double sweep = std::fmod(a1 - a2 + 4 * M_PI, 2 * M_PI);
      double mid = e.form == 'A' ? a1 : a1 - sweep / 2;
      return {mx + rx * std::cos(mid), my + ry * std::sin(mid)};
    }
    case 'e': return {(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};
    default: {
      double f = (count + 1) / 2.0;
      return {(c[0].x + c[1].x) / 2 + f * e.step.x, (c[0].y + c[1].y) / 2 + f * e.step.y};
    }
  }
}

}  // namespace

std::vector<FixedMark> fixedmarks(std::string_view classname, std::string_view name, int tubes, int cells) {
  std::vector<FixedMark> out;
  for (const Entry& e : entries()) {
    if (e.key != (e.byname ? name : classname)) continue;
    P c;
    for (Point p : e.points) c.push_back(resolve(e, p));
    FixedMark m;
    m.weapon = e.weapon;
    m.bank = e.bank;
    m.index = e.index;
    int count = e.weapon == 't' ? tubes : cells;
    m.at = anchor(e, c, count);
    switch (e.form) {
      case 'l': m.shape = {MarkShape::line, c}; break;
      case 'e': m.shape = {MarkShape::ellipse, c}; break;
      case 'a': m.shape = {MarkShape::arc, c}; break;
      case 'A': m.shape = {MarkShape::arc, c}; break;
      default:
        m.shape = {MarkShape::box,
                   {{c[0].x + e.step.x, c[0].y + e.step.y},
                    {c[1].x + count * e.step.x, c[1].y + count * e.step.y}}};
    }
    out.push_back(m);
  }
  return out;
}

bool fixedschematic(int t, Schematic* s) {
  struct Row {
    int type;
    bool up;
    double cx, cy, scale;
  };
  static const Row rows[] = {
      {0, false, 140, 55, 1.74},    // Tervasse: fore launchers amidships, sponsons forward
      {8, false, 136, 56, 2.2},     // Ferrolan: the Sellamyr stern marks
      {12, false, 126, 56, 2.69},   // Weskarn: the beam strips follow the bow
      {17, false, 148, 56, 1.027},  // Talvaskar
      {42, true, 138, 56, 2.0},     // V'Rask: wing-tip guns
      {45, true, 138, 56, 1.37},    // G'Orzhun: the same guns
      {56, true, 143, 56, 1.07},    // Valdrith
      {67, false, 136, 56, 1.25},   // Endgame and Warship Sellamyr
      {68, false, 150, 55.5, 2.17}, // Othrani: launchers along both sides
      {74, false, 140, 56, 1.04},   // Tesmarin
      {76, true, 141, 55, 1.238},   // Morthessk
      {77, false, 160, 55.5, 0.9},  // Cassovar: the bow dome
  };
  for (const Row& r : rows)
    if (r.type == t) {
      *s = {r.up, r.cx, r.cy, r.scale};
      return true;
    }
  return false;
}

}  // namespace gendata
