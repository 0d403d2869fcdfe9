// Front-end pictures: the login frame, the rank insignia strips and the battle
// editor's frame pieces, map ground, carousel arrows and buttons. All are
// colour-keyed, so the black screen shows wherever a piece leaves room.
#include <algorithm>
#include <cmath>
#include <string>

#include "art.h"

namespace gendata {
namespace {

// Each drawing function passes the same pavrel path to canvas and to save. No size is given here,
// so the functions read width and height back from the picture and lay themselves out from that.
const std::string pavrel = "menu/pavrel/";

// A rail or block of the frame: a plate with an accent seam along one side,
// below `top` rows left black (the screen shows through).
void piece(const std::string& name, char seam, int top = 0) {
  Picture p = canvas(pavrel + name);
  cairo_t* cr = p.cr();
  const Palette& pal = standardpalette();
  int w = p.width(), h = p.height() - top;
  cairo_translate(cr, 0, top);
  plate(cr, 0.5, 0.5, w - 1, h - 1, std::min(4, std::min(w, h) / 3), pal);
  setcolour(cr, pal.accent, 0.85);
  if (seam == 'b') cairo_rectangle(cr, 2, h - 3, w - 4, 1);
  if (seam == 't') cairo_rectangle(cr, 2, 2, w - 4, 1);
  if (seam == 'r') cairo_rectangle(cr, w - 3, 2, 1, h - 4);
  if (seam == 'l') cairo_rectangle(cr, 2, 2, 1, h - 4);
  cairo_fill(cr);
  save(p, pavrel + name);
}

// A block of the left column with a caption and, optionally, a sunken well.
void block(const std::string& name, const char* caption, double wy, double wh) {
  Picture p = canvas(pavrel + name);
  platewhole(p, 5);
  cairo_t* cr = p.cr();
  const Palette& pal = standardpalette();
  int w = p.width(), h = p.height();
  setcolour(cr, pal.accent, 0.85);
  cairo_rectangle(cr, w - 3, 4, 1, h - 8);
  cairo_fill(cr);
  if (caption) {
    usefont(cr, Face::condensedbold, 11);
    setcolour(cr, style::amber);
    text(cr, 12, 14, caption);
  }
  // A height of 0 means no well, and wy is then ignored. The width of w - 20 ends the well short
  // of the seam: at width 133 it spans x 8.5 to 121.5, and the seam is at 130.
  if (wh > 0) well(cr, 8.5, wy + 0.5, w - 20, wh, 4, pal);
  save(p, pavrel + name);
}

// Square brackets from x0 to x1 the button's height, open on black: the
// editor writes a level between them on an opaque black box.
void brackets(cairo_t* cr, double x0, double x1, double h, const Colour& c) {
  setcolour(cr, c);
  cairo_set_line_width(cr, 1);
  for (double x : {x0, x1}) {
    double arm = x == x0 ? 2 : -2;
    cairo_move_to(cr, x + arm, 1.5);
    cairo_line_to(cr, x, 1.5);
    cairo_line_to(cr, x, h - 1.5);
    cairo_line_to(cr, x + arm, h - 1.5);
  }
  cairo_stroke(cr);
}

void button(const std::string& name, const char* label, bool lit, double labelright = 0, double labelend = 0) {
  Picture p = canvas(pavrel + name);
  cairo_t* cr = p.cr();
  const Palette& pal = standardpalette();
  int w = p.width(), h = p.height();
  Palette face = pal;
  if (lit) face.panel = pal.panel.mixed(pal.accent, 0.35);
  double room = labelright > 0 ? labelright : w;
  plate(cr, 0.5, 0.5, room - 1, h - 1, 4, face);
  if (lit) {
    roundedrect(cr, 1.5, 1.5, room - 3, h - 3, 3);
    setcolour(cr, pal.accent);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  if (labelright > 0) brackets(cr, labelright + 1.5, labelend - 0.5, h, lit ? pal.accent : pal.accent.scaled(0.8));
  if (label) {
    usefont(cr, Face::condensedbold, 11);
    setcolour(cr, lit ? style::amber : rgb(210, 226, 238));
    text(cr, room / 2, h / 2.0, label, Align::centre);
  }
  save(p, pavrel + name);
}

void arrow(const std::string& name, bool forward) {
  Picture p = canvas(pavrel + name);
  cairo_t* cr = p.cr();
  double w = p.width(), h = p.height();
  // Only these two x positions differ between the directions. At width 20, forward gives tip 18
  // and back 3, the other way tip 2 and back 17; the path and the gradient below follow them, so
  // the tip is the bright end in both.
  double tip = forward ? w - 2 : 2, back = forward ? 3 : w - 3;
  cairo_move_to(cr, back, 3);
  cairo_line_to(cr, tip, h / 2);
  cairo_line_to(cr, back, h - 3);
  // The fourth point lies halfway between back and tip, which cuts a notch into the tail instead
  // of closing a plain triangle.
  cairo_line_to(cr, (back + tip) / 2, h / 2);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(back, 0, tip, 0);
  addstop(g, 0, style::cyan.scaled(0.5));
  addstop(g, 1, style::cyan.mixed({1, 1, 1}, 0.4));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  save(p, pavrel + name);
}

// The fleet map: the player's half left of the split at screen x 341, the enemy's right.
void mapground() {
  Picture p = canvas(pavrel + "mapa.bmp");
  cairo_t* cr = p.cr();
  int w = p.width(), h = p.height();
  // The half pixel puts the split in the middle of column 151, where both grounds blend. The amber
  // bar is centred on the same x and has to be painted after grounds and grid to cover that seam.
  const double split = 151.5;
  setcolour(cr, rgb(10, 18, 34));
  cairo_rectangle(cr, 0, 0, split, h);
  cairo_fill(cr);
  setcolour(cr, rgb(30, 12, 16));
  cairo_rectangle(cr, split, 0, w - split, h);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1);
  // Lines fall at x 15, 40 and so on to 340. Those up to 140 take the blue of the left half, those
  // from 165 the red. The added 0.5 centres a one-pixel stroke on its column, which keeps it
  // sharp.
  for (int x = 15; x < w; x += 25) {
    setcolour(cr, x < split ? rgb(28, 50, 80) : rgb(70, 30, 36));
    cairo_move_to(cr, x + 0.5, 0);
    cairo_line_to(cr, x + 0.5, h);
    cairo_stroke(cr);
  }
  // A row changes colour at the split, so it is stroked in two parts that meet under the amber
  // bar.
  for (int y = 12; y < h; y += 25) {
    setcolour(cr, rgb(28, 50, 80));
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, split, y + 0.5);
    cairo_stroke(cr);
    setcolour(cr, rgb(70, 30, 36));
    cairo_move_to(cr, split, y + 0.5);
    cairo_line_to(cr, w, y + 0.5);
    cairo_stroke(cr);
  }
  setcolour(cr, style::amber, 0.8);
  cairo_rectangle(cr, split - 1, 0, 2, h);
  cairo_fill(cr);
  roundedrect(cr, 0.5, 0.5, w - 1, h - 1, 3);
  setcolour(cr, style::edge);
  cairo_stroke(cr);
  usefont(cr, Face::condensedbold, 10);
  setcolour(cr, rgb(90, 160, 255));
  text(cr, 8, 10, "YOUR FLEET");
  setcolour(cr, rgb(255, 110, 100));
  text(cr, w - 8, 10, "ENEMY FLEET", Align::right);
  save(p, pavrel + "mapa.bmp");
}

// A bracket beside the map: a bar with arms at top and bottom pointing inward.
void mapbracket(const std::string& name, bool left) {
  Picture p = canvas(pavrel + name);
  cairo_t* cr = p.cr();
  const Palette& pal = standardpalette();
  int w = p.width(), h = p.height();
  // The left bracket keeps 8 pixels free at its outer side and its arms run to the right edge. The
  // right one mirrors this: at width 55 the bar starts at 33 and the arms at 0.
  double bar = left ? 8 : w - 22, armx = left ? 8 : 0;
  plate(cr, bar + 0.5, 0.5, 13, h - 1, 3, pal);
  plate(cr, armx + 0.5, 0.5, w - 8, 10, 3, pal);
  plate(cr, armx + 0.5, h - 10.5, w - 8, 10, 3, pal);
  setcolour(cr, pal.accent, 0.85);
  // The seam sits on the side of the bar that faces the map, and starts and ends at 12 pixels to
  // stay clear of the arms.
  cairo_rectangle(cr, left ? bar + 9 : bar + 3, 12, 1, h - 24);
  cairo_fill(cr);
  save(p, pavrel + name);
}

void textright() {
  Picture p = canvas(pavrel + "textright.bmp");
  platewhole(p, 4);
  // The trough of the scroll bar the editor fills from screen x 973 to 984, y 383 to 586.
  well(p.cr(), 0.5, 31.5, 13, 207, 2, standardpalette());
  save(p, pavrel + "textright.bmp");
}

void header(const std::string& name, const char* caption) {
  Picture p = canvas(pavrel + name);
  platewhole(p, 4);
  cairo_t* cr = p.cr();
  const Palette& pal = standardpalette();
  int w = p.width(), h = p.height();
  usefont(cr, Face::condensedbold, 11);
  setcolour(cr, style::amber);
  // The caption has to be drawn first, because its returned width places the rule: 8 pixels after
  // the text, ending 14 before the right edge to match the left margin.
  double tw = text(cr, 14, h / 2.0, caption);
  setcolour(cr, pal.accent, 0.85);
  cairo_rectangle(cr, 22 + tw, h / 2.0, w - 36 - tw, 1);
  cairo_fill(cr);
  save(p, pavrel + name);
}

// The game's name with a subtitle and a rule under it.
void titleblock(const std::string& name, double size, double y, const char* subtitle, double subsize, double suby,
                double ruley) {
  Picture p = canvas(pavrel + name);
  platewhole(p, 5);
  cairo_t* cr = p.cr();
  usefont(cr, Face::condensedbold, size);
  setcolour(cr, rgb(220, 236, 248));
  text(cr, p.width() / 2.0, y, "VOIDFRONT", Align::centre);
  usefont(cr, Face::condensedbold, subsize);
  setcolour(cr, style::amber);
  text(cr, p.width() / 2.0, suby, subtitle, Align::centre);
  setcolour(cr, style::cyan, 0.85);
  cairo_rectangle(cr, 14, ruley, p.width() - 28, 1);
  cairo_fill(cr);
  save(p, pavrel + name);
}

void editor() {
  titleblock("lefttopup.bmp", 19, 48, "FLEET COMMAND", 10, 72, 88);
  piece("topline.bmp", 'b');
  block("lefttopdown.bmp", "SHIPYARD", 0, 0);
  piece("topline2.bmp", 't');
  block("lefttopdown2.bmp", "FLEET ORDERS", 0, 0);
  piece("topline3.bmp", 'b');
  block("leftbottomup.bmp", "RANK", 156, 44);
  piece("bottomline.bmp", 't');
  piece("textleft.bmp", 'r');
  header("texttop.bmp", "DATABASE");
  textright();
  // The panel's nineteenth row of text (y 615 to 630) reaches 5 rows into
  // this piece at y 625.
  piece("textbottom.bmp", 't', 5);
  mapbracket("mapaleft.bmp", true);
  mapground();
  mapbracket("maparight.bmp", false);
  arrow("s1.bmp", false);
  arrow("s2.bmp", true);
  const struct {
    const char* name;
    const char* label;
    // Where the editor writes a level beside the label, between brackets
    // (screen x 139 to 170 and 327 to 359).
    double labelright, labelend;
  } buttons[] = {{"add", "ADD", 0, 0},          {"target", "TARGET", 0, 0}, {"remove", "REMOVE", 0, 0},
                 {"autotarget", "AUTOTARGET", 0, 0}, {"reset", "RESET", 0, 0},   {"start", "START", 0, 0},
                 {"exit", "EXIT", 0, 0},        {"effects", "EFFECTS", 118, 152}, {"sounds", "SOUNDS", 121, 156},
                 {"prev", "PREV", 0, 0},        {"next", "NEXT", 0, 0},     {"savebattle", "SAVE", 0, 0},
                 {"stats", "STATS", 0, 0}};
  for (const auto& b : buttons) {
    button(std::string(b.name) + ".bmp", b.label, false, b.labelright, b.labelend);
    button(std::string(b.name) + "2.bmp", b.label, true, b.labelright, b.labelend);
  }
  button("bar.bmp", nullptr, false);
}

void login() {
  block("loginleft.bmp", nullptr, 40, 285);
  block("loginright.bmp", nullptr, 40, 285);
  titleblock("logintop.bmp", 30, 30, "FLEET PERSONNEL IDENTIFICATION", 11, 58, 76);
  {
    // The login button lies at screen x 690-743, y 537-560: here x 361-414.
    Picture p = canvas(pavrel + "loginbottom.bmp");
  platewhole(p, 4);
    cairo_t* cr = p.cr();
    const Palette& pal = standardpalette();
    Palette lit = pal;
    lit.panel = pal.panel.mixed(pal.accent, 0.4);
    // The plate spans x 362.5 to 413.5 and y 2.5 to 21.5, so the label's 388, 12 is its exact
    // centre. Move them together.
    plate(cr, 362.5, 2.5, 51, 19, 4, lit);
    usefont(cr, Face::condensedbold, 11);
    setcolour(cr, style::amber);
    text(cr, 388, 12, "LOGIN", Align::centre);
    save(p, pavrel + "loginbottom.bmp");
  }
}

void pip(cairo_t* cr, double x, double y, double r, bool hollow) {
  // cairo_arc joins on to a path that is already open, so the path must be empty here. Both
  // branches end in cairo_stroke, which clears it for the next pip.
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  setcolour(cr, rgb(255, 214, 120));
  if (hollow) {
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else {
    cairo_fill_preserve(cr);
    setcolour(cr, rgb(150, 100, 30));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void star(cairo_t* cr, double x, double y, double r) {
  for (int i = 0; i < 10; ++i) {
    // Ten points, 36 degrees apart from the top, alternate between the full radius and 0.42 of it;
    // for r 9 the inner points lie at 3.78.
    double a = -M_PI / 2 + i * M_PI / 5, d = i % 2 ? r * 0.42 : r;
    if (i == 0)
      cairo_move_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
    else
      cairo_line_to(cr, x + std::cos(a) * d, y + std::sin(a) * d);
  }
  cairo_close_path(cr);
  setcolour(cr, rgb(255, 214, 120));
  cairo_fill(cr);
}

// Officers' pips (Ensign to Captain), then admirals' stars on a bar.
void insignia() {
  Picture a = canvas(pavrel + "pecky1.bmp");
  // Each row is the number of solid pips, then of hollow ones: {2, 1} draws two solid and one
  // hollow. Four pips at a pitch of 22 end at x 86.5, inside the 100-pixel frame.
  const int pips[6][2] = {{1, 0}, {1, 1}, {2, 0}, {2, 1}, {3, 0}, {4, 0}};
  for (int f = 0; f < 6; ++f) {
    double y = f * 26 + 13;
    int n = pips[f][0] + pips[f][1];
    for (int i = 0; i < n; ++i) pip(a.cr(), 12 + i * 22, y, 8, i >= pips[f][0]);
  }
  save(a, pavrel + "pecky1.bmp");
  Picture b = canvas(pavrel + "pecky2.bmp");
  for (int f = 0; f < 5; ++f) {
    double y = f * 35;
    roundedrect(b.cr(), 1, y + 4, 98, 27, 4);
    setcolour(b.cr(), rgb(120, 24, 30));
    cairo_fill_preserve(b.cr());
    setcolour(b.cr(), rgb(255, 214, 120));
    cairo_set_line_width(b.cr(), 1.5);
    cairo_stroke(b.cr());
    // Frame f carries f + 1 stars, centred on x 50. With five, the centres run from 12 to 88, and
    // a pitch of 19 keeps stars of radius 9 apart.
    for (int i = 0; i <= f; ++i) star(b.cr(), 50 + (i - f / 2.0) * 19, y + 17.5, 9);
  }
  save(b, pavrel + "pecky2.bmp");
}

}  // namespace

// The one entry point here. The three groups write different files and share no picture, so their
// order is free.
void drawmenu() {
  login();
  insignia();
  editor();
}

}  // namespace gendata
