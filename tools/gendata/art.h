#pragma once
// Drawing helpers shared by every picture of the art part: the catalogue-checked
// save, colours of the interface style, shapes, text, noise and a fixed-seed
// random generator.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "output.h"

namespace gendata {

// The catalogue row of a file; throws for a path that is not in the catalogue.
const CatalogueFile& catalogueentry(std::string_view path);
// A cleared picture of the catalogue size of path.
Picture canvas(std::string_view path);
// Saves below the data root as BMP or JPEG by the extension, with the row's
// transparency; throws when the picture's size differs from the row.
void save(const Picture& picture, std::string_view path);
// Sets the data root and forgets earlier saves; checkallsaved throws unless every
// catalogue picture was saved since.
void beginsaving(const std::filesystem::path& root);
void checkallsaved();
const std::filesystem::path& dataroot();

struct Colour {
  double r, g, b;
  Colour scaled(double f) const { return {r * f, g * f, b * f}; }
  Colour mixed(const Colour& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
};
inline Colour rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }
void setcolour(cairo_t* cr, const Colour& c, double alpha = 1);
void addstop(cairo_pattern_t* p, double at, const Colour& c, double alpha = 1);

// The interface style: dark blue-grey panels with cyan and amber accents.
namespace style {
inline const Colour panel = rgb(30, 38, 50);
inline const Colour paneldark = rgb(17, 22, 30);
inline const Colour edge = rgb(70, 88, 108);
inline const Colour well = rgb(8, 12, 18);
inline const Colour cyan = rgb(40, 200, 230);
inline const Colour amber = rgb(255, 176, 56);
inline const Colour label = rgb(150, 176, 196);
}  // namespace style

// A palette for a whole panel family (the battle skins differ only in it).
struct Palette {
  Colour panel, paneldark, edge, well, accent, accent2, label;
};
const Palette& standardpalette();

void roundedrect(cairo_t* cr, double x, double y, double w, double h, double r);
// A raised plate with a vertical gradient, a light top edge and an outline.
void plate(cairo_t* cr, double x, double y, double w, double h, double r, const Palette& p);
// Covers the whole picture with one plate.
void platewhole(const Picture& pic, double r, const Palette& p = standardpalette());
// A sunken well: dark inside, outlined in the accent at low strength.
void well(cairo_t* cr, double x, double y, double w, double h, double r, const Palette& p);
// Radial glow centred at (x, y) from colour c at the centre to nothing at radius.
void glow(cairo_t* cr, double x, double y, double radius, const Colour& c, double alpha = 1);

// Text; y is the vertical centre of the capitals. Returns the advance width.
enum class Align { left, centre, right };
double text(cairo_t* cr, double x, double y, std::string_view s, Align align = Align::left);
double textwidth(cairo_t* cr, std::string_view s);

// Deterministic random numbers (never seeded from anything outside the code).
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next();
  double uniform() { return next() / 4294967296.0; }        // 0 <= v < 1
  double range(double a, double b) { return a + (b - a) * uniform(); }
  int below(int n) { return int(next() % uint32_t(n)); }

 private:
  uint64_t s_;
};

// Smooth value noise in 0..1 and its fractal sum; seed picks the pattern.
double noise(double x, double y, uint32_t seed);
double fbm(double x, double y, uint32_t seed, int octaves);

// Stars on a dark sky over the whole picture, as loading pictures and the
// title use them.
void starfield(cairo_t* cr, int w, int h, uint32_t seed, int count);

// Pixel access on a picture's ARGB surface (premultiplied), for the textures
// that are computed pixel by pixel.
void setpixel(const Picture& p, int x, int y, double r, double g, double b, double a);
// Runs fn(y) for every row 0..h-1 on several threads; each row must depend on
// nothing but its own coordinates, so the result is the same on any machine.
void forrows(int h, const std::function<void(int)>& fn);
// For colour-keyed effects drawn as light on black: pixels darker than
// threshold become the key, the rest become fully opaque over black, so that
// glows fade into the dark and then stop instead of leaving a dark fringe.
void keyout(const Picture& p, double threshold);
// A scaled-down copy of src drawn into dst (smooth filter).
void drawscaled(const Picture& src, const Picture& dst);

// The parts of genpictures, one per topic file.
void drawbuiltin();     // panel items 0-37
void drawinterface();   // panel, wings, skins, pause, briefing, panel.txt
void draweffects();     // shots, flashes, smoke, explosions
void drawmenu();        // login frame, insignia, editor pieces
void drawemblems();     // the eight faction emblems
void drawmapobjects();  // nebulae, planets, moons, suns
void drawloading();     // loading pictures

}  // namespace gendata
