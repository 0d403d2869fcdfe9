// The schematic marks that the game's panel draws at fixed places for some
// classes, written as the panel code places them, and the schematic
// transforms of the types that carry them. Mounts of these classes are taken
// from the marks, so that sprite, ship file and schematic agree.
#include "ships_marks.h"

#include <cmath>
#include <cstring>

namespace gendata {

namespace {

// A mark given in screen pixels of the 1024 x 768 display lies at
// value + shift - panel origin.
constexpr double panelx = (1024 - panelwidth) / 2, panely = 768 - panelheight;
constexpr Point origin{165, 32};  // schematic's place on the panel

using P = std::vector<Point>;

struct Entry {
  const char* key;
  char weapon;  // 'b' beam, 't' torpedo, 'p' pulse
  int bank, index;
  char form;  // 'l' line or polyline, 'a' arc, 'A' double arc, 'e' ellipse, 'x' tube or cell box
  P points;
  Point step;
  char ref = 'p';  // 'p' panel, 's' screen with shift, 'x' x screen with shift, y panel
  double sx = 0, sy = 0;
};

Entry S(const char* key, int index, char form, P points) {  // shifted beam mark of Warship Sellamyr
  return {key, 'b', 0, index, form, points, {0, 0}, 's', 117, 169};
}

// The beam marks of "Warship Sellamyr BB-WS" emitters 6..18, which are also
// all marks of "Ferrolan class CL-EX" and "Endgame Sellamyr" (numbered 1..13).
std::vector<Entry> sellamyrstern(const char* key, int first) {
  return {S(key, first, 'a', {{275, 483}, {382, 545}, {380, 505}, {312, 484}}),
          S(key, first + 1, 'a', {{275, 483}, {382, 545}, {312, 542}, {380, 522}}),
          S(key, first + 2, 'l', {{292, 486}, {284, 492}}),
          S(key, first + 3, 'l', {{292, 540}, {284, 534}}),
          S(key, first + 4, 'a', {{250, 472}, {412, 564}, {403, 506}, {308, 478}}),
          S(key, first + 5, 'a', {{250, 453}, {412, 556}, {308, 550}, {404, 520}}),
          S(key, first + 6, 'l', {{290, 482}, {279, 490}}),
          S(key, first + 7, 'l', {{290, 544}, {279, 537}}),
          S(key, first + 8, 'l', {{283, 500}, {283, 527}}),
          S(key, first + 9, 'l', {{221, 487}, {210, 487}}),
          S(key, first + 10, 'l', {{221, 540}, {210, 540}}),
          S(key, first + 11, 'l', {{187, 504}, {186, 511}}),
          S(key, first + 12, 'l', {{186, 516}, {187, 523}})};
}

// Launchers or emitters first, first + 1, ... of one bank, boxes of tube or cell 0.
std::vector<Entry> box(const char* key, char weapon, int bank, std::vector<P> boxes, Point step, char ref = 'p',
                       double sx = 0, double sy = 0, int first = 1) {
  std::vector<Entry> out;
  for (size_t j = 0; j < boxes.size(); ++j)
    out.push_back({key, weapon, bank, first + int(j), 'x', boxes[j], step, ref, sx, sy});
  return out;
}

std::vector<Entry> build() {
  std::vector<Entry> e;
  auto add = [&](std::vector<Entry> more) { e.insert(e.end(), more.begin(), more.end()); };
  auto beam = [&](const char* key, int i, char form, P pts) { e.push_back({key, 'b', 0, i, form, pts, {0, 0}}); };

  const char* tes = "Tesmarin class BB-TS";
  beam(tes, 1, 'l', {{377, 83}, {377, 93}});
  beam(tes, 2, 'l', {{297, 42}, {297, 49}});
  beam(tes, 3, 'l', {{297, 126}, {297, 133}});
  beam(tes, 4, 'l', {{326, 68}, {349, 75}});
  beam(tes, 5, 'l', {{326, 108}, {349, 100}});

  const char* cas = "Cassovar class BB-WS";
  beam(cas, 1, 'A', {{318, 55}, {386, 120}, {400, 86}, {313, 57}, {313, 117}, {400, 86}});
  beam(cas, 2, 'l', {{303, 76}, {302, 83}});
  beam(cas, 3, 'l', {{303, 98}, {302, 91}});
  beam(cas, 4, 'l', {{262, 58}, {269, 69}});
  beam(cas, 5, 'l', {{262, 116}, {269, 105}});
  beam(cas, 6, 'A', {{312, 49}, {392, 126}, {400, 86}, {313, 57}, {313, 117}, {400, 86}});
  beam(cas, 7, 'l', {{315, 76}, {315, 99}});

  const char* wes = "Weskarn class DD-EX";
  beam(wes, 1, 'l', {{371, 82}, {371, 96}});
  beam(wes, 2, 'l', {{371, 71}, {358, 59}, {341, 51}, {322, 47}});
  beam(wes, 3, 'l', {{371, 104}, {358, 116}, {341, 124}, {322, 128}});
  beam(wes, 4, 'l', {{367, 75}, {354, 63}, {337, 55}, {318, 51}});
  beam(wes, 5, 'l', {{367, 100}, {354, 112}, {337, 120}, {318, 124}});

  beam("Orsanvik class CL-WS", 1, 'e', {{300, 80}, {313, 92}});
  beam("Orsanvik class CL-WS", 2, 'l', {{369, 80}, {369, 94}});

  e.push_back({"Valdrith class BC-WS", 'b', 0, 1, 'l', {{305, 45}, {310, 45}}, {0, 0}, 'x', 112, 0});

  const char* ws = "Warship Sellamyr BB-WS";
  beam(ws, 1, 'l', {{355, 88}, {365, 88}});
  beam(ws, 2, 'l', {{337, 69}, {347, 69}});
  beam(ws, 3, 'l', {{337, 107}, {347, 107}});
  beam(ws, 4, 'l', {{220, 77}, {230, 77}});
  beam(ws, 5, 'l', {{220, 99}, {230, 99}});
  add(sellamyrstern(ws, 6));
  add(sellamyrstern("Ferrolan class CL-EX", 1));
  add(sellamyrstern("Endgame Sellamyr", 1));

  add(box("Othrani Destroyer", 't', 2, {{{260, 102}, {262, 104}}, {{290, 112}, {292, 114}}, {{320, 112}, {322, 114}},
                                        {{350, 102}, {352, 104}}}, {8, 0}));
  add(box("Othrani Destroyer", 't', 4, {{{260, 71}, {262, 73}}, {{290, 61}, {292, 63}}, {{320, 61}, {322, 63}},
                                        {{350, 71}, {352, 73}}}, {8, 0}));

  add(box(ws, 't', 1, {{{291, 75}, {293, 77}}, {{291, 97}, {293, 99}}}, {8, 0}));
  add(box(ws, 't', 1, {{{380, 28}, {382, 30}}, {{380, 120}, {382, 122}}, {{390, 42}, {392, 44}},
                       {{390, 114}, {392, 116}}}, {0, 8}, 'p', 0, 0, 3));
  add(box(ws, 't', 2, {{{350, 122}, {352, 124}}}, {8, -4}));
  add(box(ws, 't', 2, {{{305, 108}, {307, 110}}}, {8, 0}, 'p', 0, 0, 2));
  add(box(ws, 't', 3, {{{255, 80}, {257, 82}}, {{255, 92}, {257, 94}}}, {8, 0}));
  add(box(ws, 't', 4, {{{350, 51}, {352, 53}}}, {8, 4}));
  add(box(ws, 't', 4, {{{305, 65}, {307, 67}}}, {8, 0}, 'p', 0, 0, 2));
  // Our choice: the torpedo marks of Ferrolan and Endgame Sellamyr (one list
  // in the game) are those of the Warship's first fore and aft launchers.
  for (const char* key : {"Ferrolan class CL-EX", "Endgame Sellamyr"}) {
    add(box(key, 't', 1, {{{291, 75}, {293, 77}}, {{291, 97}, {293, 99}}}, {8, 0}));
    add(box(key, 't', 3, {{{255, 80}, {257, 82}}, {{255, 92}, {257, 94}}}, {8, 0}));
  }

  add(box("Tervasse class CA-FS", 't', 1,
          {{{334, 78}, {336, 80}}, {{334, 86}, {336, 88}}, {{334, 94}, {336, 96}}, {{328, 86}, {330, 88}},
           {{275, 78}, {277, 80}}, {{275, 86}, {277, 88}}, {{275, 94}, {277, 96}}, {{269, 74}, {271, 76}},
           {{269, 82}, {271, 84}}, {{269, 90}, {271, 92}}, {{269, 98}, {271, 100}}},
          {0, 0}));
  add(box("Tervasse class CA-FS", 't', 2, {{{324, 125}, {326, 127}}, {{332, 125}, {334, 127}}}, {0, 0}));
  add(box("Tervasse class CA-FS", 't', 4, {{{324, 46}, {326, 48}}, {{332, 46}, {334, 48}}}, {0, 0}));

  for (const char* key : {"Talvaskar class BB-WS", "Talvaskar R class BB-WS"}) {
    add(box(key, 't', 1, {{{354, 512}, {356, 514}}, {{309, 501}, {311, 503}}, {{309, 523}, {311, 525}}}, {8, 0},
            's', 111, 167));
    add(box(key, 't', 3, {{{244, 512}, {246, 514}}, {{269, 501}, {271, 503}}, {{269, 523}, {271, 525}}}, {8, 0},
            's', 111, 167));
  }
  add(box("Mollarak class BC-WS", 't', 1, {{{365, 87}, {372, 91}}}, {8, 0}));
  // Our choice: classes that share one torpedo list in the game on different
  // schematics get their launchers at the same places.
  for (const char* key : {"Kolmareth class CL-CC", "Sundrevar class BC-CC"}) {
    add(box(key, 't', 1, {{{369, 87}, {371, 89}}}, {0, 0}));
    add(box(key, 't', 3, {{{209, 87}, {211, 89}}}, {0, 0}));
  }
  for (const char* key : {"Pellik class DD-ES", "Dekhar class CA-WS", "Ruskeno class FF-EX"})
    add(box(key, 't', 1, {{{364, 87}, {366, 89}}}, {0, 0}));

  const char* mor = "Morthessk class BB-WS";
  add(box(mor, 'p', 1, {{{287, 47}, {289, 49}}, {{299, 37}, {301, 39}}, {{315, 37}, {317, 39}}, {{328, 47}, {330, 49}}},
          {0, 9}));
  add(box(mor, 'p', 2, {{{350, 79}, {352, 81}}, {{360, 94}, {362, 96}}, {{350, 109}, {352, 111}}}, {9, 0}));
  add(box(mor, 'p', 3, {{{287, 103}, {289, 105}}, {{308, 106}, {310, 108}}, {{328, 103}, {330, 105}}}, {0, 9}));
  add(box(mor, 'p', 4, {{{220, 79}, {222, 81}}, {{210, 94}, {212, 96}}, {{220, 109}, {222, 111}}}, {9, 0}));
  add(box("Valdrith class BC-WS", 'p', 1,
          {{{257, 60}, {259, 64}}, {{357, 60}, {359, 64}}, {{277, 75}, {279, 79}}, {{337, 75}, {339, 79}}}, {0, 9},
          'x', 112));
  add(box("Valdrith class BC-WS", 'p', 3, {{{316, 102}, {318, 105}}}, {0, 9}, 'x', 112));
  // One pulse list in the game for these three classes.
  for (const char* key : {"V\xB4Rask class DD-ES", "V\xB4Rask class FF-EX", "G\xB4Orzhun class CL-WS"})
    add(box(key, 'p', 1, {{{362, 66}, {364, 64}}, {{242, 66}, {244, 64}}}, {0, 9}));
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

std::vector<FixedMark> fixedmarks(const char* classname, int tubes, int cells) {
  std::vector<FixedMark> out;
  for (const Entry& e : entries()) {
    if (std::strcmp(e.key, classname) != 0) continue;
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
