// The battle interface: the panel in four skins, its two wings, the pause and
// mission-text panels, and panel.txt with the places the panel picture leaves
// for the radar, the readouts and the helm.
#include <cmath>
#include <string>
#include <vector>

#include "art.h"

namespace gendata {
namespace {

// Paints the battle panel, its wings and two text panels, and writes the positions that belong to
// them. The drawing functions and writepanellayout use the same constants, so moving a readout or
// the helm here changes both picture and text, and the two must be generated together. A panel is
// built in layers: the plate over the whole canvas, then the wells, labels and lamps on top, then
// the rivets. Colours reach the sections through a Palette, which is what lets one layout serve
// every skin.
const std::string folder = "game/interface/";

// Panel-relative places; panel.txt hands the first eight to the game.
constexpr int radarx = 78, radary = 96, radarradius = 60;
constexpr int armourx = 231, armoury = 154, hullx = 343, hully = 154;
constexpr int helmx = 690, helmy = 92;
// The schematic (wireframe) is drawn at (165, 32); its marks fall inside this well.
constexpr int schemx = 158, schemy = 24, schemw = 294, schemh = 126;
// Power bar columns of 28 x 5 segments, rising from y 123 to y 60.
constexpr int barcolumns[] = {463, 495, 527, 559};

void sectionlabel(cairo_t* cr, double x, double y, const char* s, const Palette& p) {
  usefont(cr, Face::condensedbold, 9);
  setcolour(cr, p.label);
  text(cr, x, y, s);
}

void radar(cairo_t* cr, const Palette& p) {
  double cx = radarx + 0.5, cy = radary + 0.5;
  // A disc of radius 64 under one of radius 62 leaves a rim 2 pixels wide.
  cairo_arc(cr, cx, cy, radarradius + 4, 0, 2 * M_PI);
  setcolour(cr, p.edge);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, radarradius + 2, 0, 2 * M_PI);
  setcolour(cr, p.well);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // The limit 60 equals radarradius but is written out, here and in the opacity test, so a new
  // radius means changing both along with the step.
  for (int r = 20; r <= 60; r += 20) {
    setcolour(cr, p.accent, r == 60 ? 0.4 : 0.18);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
  setcolour(cr, p.accent, 0.15);
  cairo_move_to(cr, cx - radarradius, cy);
  cairo_line_to(cr, cx + radarradius, cy);
  cairo_move_to(cr, cx, cy - radarradius);
  cairo_line_to(cr, cx, cy + radarradius);
  // Stroking both lines of the cross as one path keeps the half-transparent colour from doubling
  // where they meet.
  cairo_stroke(cr);
  sectionlabel(cr, 12, 14, "SENSORS", p);
}

void schematicwell(cairo_t* cr, const Palette& p) {
  well(cr, schemx + 0.5, schemy + 0.5, schemw, schemh, 5, p);
  // Corner ticks frame the ship without crossing it.
  setcolour(cr, p.accent, 0.6);
  cairo_set_line_width(cr, 1);
  double x0 = schemx + 4.5, y0 = schemy + 4.5, x1 = schemx + schemw - 3.5, y1 = schemy + schemh - 3.5;
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i selects the right side and bit 1 the bottom, and the ticks always point inwards.
    // For i = 3 the corner is (448.5, 146.5) and both arms run 8 pixels back, left and up.
    double x = i & 1 ? x1 : x0, y = i & 2 ? y1 : y0, dx = i & 1 ? -8 : 8, dy = i & 2 ? -8 : 8;
    cairo_move_to(cr, x + dx, y);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x, y + dy);
  }
  cairo_stroke(cr);
  sectionlabel(cr, schemx + 2, 14, "SHIP STATUS", p);
}

void readout(cairo_t* cr, const char* label, int x, int y, const Palette& p) {
  usefont(cr, Face::condensedbold, 9);
  setcolour(cr, p.label);
  text(cr, x - 8, y + 7, label, Align::right);
  // For the armour readout at (231, 154) the well starts at (227.5, 152.5) and is 40 x 17, and the
  // label ends at x 223, just left of it.
  well(cr, x - 3.5, y - 1.5, 40, 17, 3, p);
}

void powerbars(cairo_t* cr, const Palette& p) {
  const char* names[] = {"WPN", "SHD", "ENG", "PWR"};
  for (int i = 0; i < 4; ++i) {
    int c = barcolumns[i];
    well(cr, c - 3.5, 55.5, 34, 77, 3, p);
    setcolour(cr, p.accent, 0.12);
    for (int k = 1; k <= 10; ++k) {
      // The step of 7 is a segment of 5 plus a gap of 2: k = 1 starts at y 123 and k = 10 at y 60.
      // These faint slots must keep the segments' size and step, or lit segments would not cover
      // them.
      cairo_rectangle(cr, c, 130 - 7 * k, 28, 5);
      cairo_fill(cr);
    }
    usefont(cr, Face::condensedbold, 9);
    setcolour(cr, p.label);
    text(cr, c + 14, 141, names[i], Align::centre);
  }
  sectionlabel(cr, barcolumns[0] - 3, 14, "POWER", p);
}

// Outlines of the shapes the helm keys flash, so that a flash fills its own outline.
void helm(cairo_t* cr, const Palette& p) {
  double hx = helmx, hy = helmy;
  cairo_arc(cr, hx + 1, hy + 2, 44, 0, 2 * M_PI);
  setcolour(cr, p.well);
  cairo_fill_preserve(cr);
  setcolour(cr, p.accent, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  setcolour(cr, p.accent, 0.7);
  auto box = [&](double x1, double y1, double x2, double y2) {
    // Moving in by half a pixel and shrinking by one keeps the 1-pixel stroke inside the given
    // bounds. The first box, from -20 to -5, covers columns 670 to 684.
    cairo_rectangle(cr, hx + x1 + 0.5, hy + y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
    cairo_stroke(cr);
  };
  box(-20, -4, -5, 5);
  box(7, -4, 22, 5);
  box(-4, -16, 6, -5);
  box(-4, 6, 6, 22);
  // With y pointing down, pi to 1.5 pi is the upper left quarter and 1.5 pi to 2 pi the upper
  // right. Each is stroked by itself so that no line joins them.
  cairo_arc(cr, hx - 5, hy - 5, 24.5, M_PI, 1.5 * M_PI);
  cairo_stroke(cr);
  cairo_arc(cr, hx + 8, hy - 5, 24.5, 1.5 * M_PI, 2 * M_PI);
  cairo_stroke(cr);
  sectionlabel(cr, hx - 40, 14, "HELM", p);
  usefont(cr, Face::condensedbold, 9);
  setcolour(cr, p.label);
  text(cr, hx + 34, hy - 64, "SPEED", Align::right);
  well(cr, hx + 36.5, hy - 73.5, 32, 17, 3, p);
  setcolour(cr, p.label);
  text(cr, hx + 46, hy + 55, "HDG", Align::right);
  well(cr, hx + 48.5, hy + 46.5, 28, 17, 3, p);
}

void rivets(cairo_t* cr, double w, double h, const Palette& p) {
  for (double x : {6.0, w - 6}) {
    for (double y : {6.0, h - 6}) {
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      setcolour(cr, p.edge.mixed({1, 1, 1}, 0.2));
      cairo_fill(cr);
    }
  }
}

// The panel's and the wings' common plate with the accent seam they share along the top.
void panelplate(const Picture& pic, const Palette& p) {
  platewhole(pic, 4, p);
  setcolour(pic.cr(), p.accent, 0.8);
  cairo_rectangle(pic.cr(), 0, 3, pic.width(), 1);
  cairo_fill(pic.cr());
}

void panel(const std::string& name, const Palette& p) {
  Picture pic = canvas(folder + name);
  // The plate covers the whole picture, so it has to come before the sections.
  panelplate(pic, p);
  cairo_t* cr = pic.cr();
  int w = pic.width(), h = pic.height();
  radar(cr, p);
  schematicwell(cr, p);
  readout(cr, "ARMOUR", armourx, armoury, p);
  readout(cr, "HULL", hullx, hully, p);
  powerbars(cr, p);
  helm(cr, p);
  // A status lamp strip between the power bars and the helm.
  for (int i = 0; i < 5; ++i) {
    cairo_arc(cr, 612, 50 + i * 18, 3, 0, 2 * M_PI);
    // Only the top lamp is lit, in the second accent; the other four stay dim.
    setcolour(cr, i == 0 ? p.accent2 : p.accent, i == 0 ? 0.9 : 0.35);
    cairo_fill(cr);
  }
  rivets(cr, w, h, p);
  save(pic, folder + name);
}

void wing(const std::string& name, bool left, const Palette& p) {
  Picture pic = canvas(folder + name);
  panelplate(pic, p);
  cairo_t* cr = pic.cr();
  int w = pic.width(), h = pic.height();
  // Cooling vents, slanting away from the panel.
  cairo_set_line_width(cr, 3);
  for (int i = 0; i < 9; ++i) {
    double y = 30 + i * 13;
    // The two wings mirror each other: the outer end of a vent is inset 22 and the end towards the
    // panel 20. The outer end also lies 4 pixels lower, on the left for the left wing and on the
    // right for the right one.
    double x0 = left ? 22 : 20, x1 = left ? w - 20 : w - 22;
    cairo_move_to(cr, x0, y + (left ? 4 : 0));
    cairo_line_to(cr, x1, y + (left ? 0 : 4));
    setcolour(cr, p.well);
    cairo_stroke(cr);
  }
  double lamp = left ? w - 14 : 14;
  cairo_arc(cr, lamp, 16, 3, 0, 2 * M_PI);
  setcolour(cr, p.accent2, 0.9);
  cairo_fill(cr);
  rivets(cr, w, h, p);
  save(pic, folder + name);
}

void paused() {
  Picture pic = canvas(folder + "paused.bmp");
  platewhole(pic, 6);
  cairo_t* cr = pic.cr();
  usefont(cr, Face::condensedbold, 30);
  setcolour(cr, style::amber);
  text(cr, pic.width() / 2.0, 26, "P A U S E D", Align::centre);
  usefont(cr, Face::condensedbold, 10);
  setcolour(cr, style::label);
  text(cr, pic.width() / 2.0, 55, "ESC  RESUMES THE BATTLE      Q  LEAVES THE MISSION", Align::centre);
  save(pic, folder + "paused.bmp");
}

void briefing() {
  Picture pic = canvas(folder + "briefing.bmp");
  platewhole(pic, 8);
  cairo_t* cr = pic.cr();
  const Palette& p = standardpalette();
  int w = pic.width();
  usefont(cr, Face::condensedbold, 11);
  setcolour(cr, style::amber);
  text(cr, 24, 11, "MISSION BRIEFING");
  setcolour(cr, style::cyan, 0.6);
  // The rule starts at x 130, after the heading, and ends 24 short of the right edge, matching the
  // heading's own margin on the left.
  cairo_rectangle(cr, 130, 10, w - 154, 1);
  cairo_fill(cr);
  // Starting at 18.5 and taking 37 off the width leaves equal margins. The upper well ends at y
  // 252.5, so 10 pixels separate the two.
  well(cr, 18.5, 20.5, w - 37, 232, 5, p);
  well(cr, 18.5, 262.5, w - 37, 166, 5, p);
  save(pic, folder + "briefing.bmp");
}

void writepanellayout() {
  const std::vector<std::pair<const char*, int>> values = {
      {"radar centre x", radarx}, {"radar centre y", radary}, {"armour readout x", armourx},
      {"armour readout y", armoury}, {"hull readout x", hullx}, {"hull readout y", hully},
      {"helm x", helmx},         {"helm y", helmy}};
  std::vector<std::string> lines;
  // Writes a label line followed by a value line, sixteen in all: "radar centre x", 78, and so on
  // to "helm y", 92. The radar's radius is not among them, so changing it here does not reach the
  // file.
  for (const auto& [label, value] : values) {
    lines.push_back(label);
    lines.push_back(std::to_string(value));
  }
  writelines(dataroot() / std::string(panellayout), lines);
}

Palette skin(Colour base, Colour accent, Colour accent2) {
  // Palette is filled by position, so this order must follow its declaration. One base colour
  // gives five shades: itself, two darker at 0.55 and 0.22, and two mixed a quarter and 60%
  // towards white.
  return {base, base.scaled(0.55), base.mixed({1, 1, 1}, 0.25), base.scaled(0.22), accent, accent2,
          base.mixed({1, 1, 1}, 0.6)};
}

}  // namespace

void drawinterface() {
  const Palette& p = standardpalette();
  panel("general.bmp", p);
  wing("leftbar.bmp", true, p);
  wing("rightbar.bmp", false, p);
  // The other skins recolour the main panel only; the wings are drawn just once, in the standard
  // palette.
  panel("pyrthskin.bmp", skin(rgb(52, 30, 24), rgb(255, 120, 50), rgb(255, 210, 90)));
  panel("trelloch.bmp", skin(rgb(24, 44, 34), rgb(90, 230, 140), rgb(220, 240, 110)));
  panel("quilmor.bmp", skin(rgb(40, 28, 56), rgb(190, 120, 255), rgb(255, 200, 80)));
  paused();
  briefing();
  writepanellayout();
}

}  // namespace gendata
