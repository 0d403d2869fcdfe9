/*
 * Supplies the drawing, noise and saving routines from which the generated pictures are built, on
 * top of cairo. The catalogue rules the sizes: canvas() makes a picture of the listed size, and
 * save() refuses another one and notes the path. beginsaving() must come first, as it sets the
 * root folder and empties that record, and checkallsaved() comes last to find what was left out.
 * Random numbers and noise depend on their seeds alone, so a run can be repeated.
 */
#include "art.h"

#include <algorithm>
#include <cmath>
#include <atomic>
#include <set>
#include <thread>
#include <vector>
#include <stdexcept>

namespace gendata {
namespace {

std::filesystem::path root_;
// Holds views and not copies. save() therefore inserts the path of the catalogue row, since the
// caller's view may point into a string that is soon gone.
std::set<std::string_view> saved_;

}  // namespace

const CatalogueFile& catalogueentry(std::string_view path) {
  for (const CatalogueFile& f : catalogue)
    if (f.path == path) return f;
  throw std::runtime_error("not in the catalogue: " + std::string(path));
}

Picture canvas(std::string_view path) {
  const CatalogueFile& f = catalogueentry(path);
  return Picture(f.width, f.height);
}

void beginsaving(const std::filesystem::path& root) {
  root_ = root;
  saved_.clear();
}

const std::filesystem::path& dataroot() { return root_; }

void save(const Picture& picture, std::string_view path) {
  const CatalogueFile& f = catalogueentry(path);
  if (picture.width() != f.width || picture.height() != f.height)
    throw std::runtime_error("wrong size for " + std::string(path));
  std::filesystem::path file = root_ / std::filesystem::path(f.path);
  if (path.ends_with(".jpg"))
    picture.savejpeg(file, 86, f.transparent);
  else
    picture.savebmp(file, f.transparent);
  saved_.insert(f.path);
}

void checkallsaved() {
  for (const CatalogueFile& f : catalogue)
    if (!saved_.count(f.path)) throw std::runtime_error("picture not drawn: " + std::string(f.path));
}

void setcolour(cairo_t* cr, const Colour& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void addstop(cairo_pattern_t* p, double at, const Colour& c, double alpha) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, alpha);
}

const Palette& standardpalette() {
  static const Palette p{style::panel, style::paneldark, style::edge, style::well,
                         style::cyan,  style::amber,     style::label};
  return p;
}

void roundedrect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path cairo_arc would draw a line from the current point to the first corner.
  // Between the arcs that same behaviour is wanted, as it draws the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void plate(cairo_t* cr, double x, double y, double w, double h, double r, const Palette& p) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  addstop(g, 0, p.panel.scaled(1.25));
  addstop(g, 0.5, p.panel);
  addstop(g, 1, p.paneldark);
  roundedrect(cr, x, y, w, h, r);
  cairo_set_source(cr, g);
  // The path is kept for the outline stroked below.
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this one can be released.
  cairo_pattern_destroy(g);
  cairo_set_line_width(cr, 1);
  setcolour(cr, p.edge);
  cairo_stroke(cr);
  // Light catches the upper edge.
  setcolour(cr, p.edge.mixed({1, 1, 1}, 0.35), 0.7);
  cairo_move_to(cr, x + r, y + 1.5);
  cairo_line_to(cr, x + w - r, y + 1.5);
  cairo_stroke(cr);
}

void platewhole(const Picture& pic, double r, const Palette& p) {
  plate(pic.cr(), 0.5, 0.5, pic.width() - 1, pic.height() - 1, r, p);
}

void well(cairo_t* cr, double x, double y, double w, double h, double r, const Palette& p) {
  roundedrect(cr, x, y, w, h, r);
  setcolour(cr, p.well);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1);
  setcolour(cr, p.accent, 0.45);
  cairo_stroke(cr);
}

void glow(cairo_t* cr, double x, double y, double radius, const Colour& c, double alpha) {
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
  addstop(g, 0, c, alpha);
  addstop(g, 0.35, c, alpha * 0.45);
  addstop(g, 1, c, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, x, y, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

double textwidth(cairo_t* cr, std::string_view s) {
  // cairo needs a terminated string, which a string_view does not promise.
  std::string t(s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  return e.x_advance;
}

double text(cairo_t* cr, double x, double y, std::string_view s, Align align) {
  std::string t(s);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  cairo_text_extents_t cap;
  cairo_text_extents(cr, "H", &cap);
  double left = x;
  if (align == Align::centre) left = x - e.x_advance / 2;
  if (align == Align::right) left = x - e.x_advance;
  // The bearing of the capital H is negative, as its top lies above the baseline: with -10 the
  // baseline goes to y + 5. Measuring H instead of the text keeps strings with and without
  // descenders on one line.
  cairo_move_to(cr, left, y - cap.y_bearing / 2);
  cairo_show_text(cr, t.c_str());
  // Showing text leaves a current point behind, from which a following arc would draw a line.
  cairo_new_path(cr);
  return e.x_advance;
}

// The state must not be 0, or it would stay 0; the + 1 in the constructor keeps seed 0 away from
// that. The product is returned but not stored.
uint32_t Rng::next() {
  // xorshift64*: small, fast and the same everywhere.
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  return uint32_t((s_ * 0x2545F4914F6CDD1Dull) >> 32);
}

namespace {

// Hashes a grid point to a value from 0 to 1, both included. The unsigned arithmetic wraps, so
// negative coordinates work too.
double lattice(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / double(0xFFFFFF);
}

}  // namespace

double noise(double x, double y, uint32_t seed) {
  // floor and not a plain cast: -0.5 must belong to cell -1, so that fx stays between 0 and 1.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  double fx = x - ix, fy = y - iy;
  // Eases the blend so that its slope is 0 at the grid points and cells join without creases; 0.25
  // becomes 0.15625.
  double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Each octave weighs half the one before, and dividing by the sum of weights keeps the result in
// 0..1: three octaves weigh 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed, as 0 would
// divide 0 by 0.
double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * noise(x, y, seed + i * 101);
    norm += amp;
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.7;
    amp *= 0.5;
  }
  return sum / norm;
}

void starfield(cairo_t* cr, int w, int h, uint32_t seed, int count) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    // The product of two random numbers averages 0.25, so most stars are dim and few come near
    // full brightness.
    double b = 0.35 + 0.65 * rng.uniform() * rng.uniform();
    double tint = rng.uniform();
    Colour c = tint < 0.2 ? Colour{b, b * 0.85, b * 0.7} : tint < 0.4 ? Colour{b * 0.8, b * 0.9, b} : Colour{b, b, b};
    double r = rng.uniform() < 0.06 ? 1.3 : 0.7;
    setcolour(cr, c);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    if (r > 1) glow(cr, x, y, 4, c, 0.35);
  }
}

// Colours are multiplied by alpha before packing: red 1 at alpha 0.5 is stored as 128 with alpha
// 128. The position is not checked, so x and y must lie inside the picture, and the surface must
// be marked dirty before cairo draws from it.
void setpixel(const Picture& p, int x, int y, double r, double g, double b, double a) {
  auto clamp = [](double v) { return v < 0 ? 0 : v > 1 ? 1 : v; };
  a = clamp(a);
  uint8_t* row = cairo_image_surface_get_data(p.surface()) + y * cairo_image_surface_get_stride(p.surface());
  uint32_t A = uint32_t(std::lround(a * 255));
  uint32_t R = uint32_t(std::lround(clamp(r) * a * 255)), G = uint32_t(std::lround(clamp(g) * a * 255)),
           B = uint32_t(std::lround(clamp(b) * a * 255));
  reinterpret_cast<uint32_t*>(row)[x] = (A << 24) | (R << 16) | (G << 8) | B;
}

void forrows(int h, const std::function<void(int)>& fn) {
  std::atomic<int> nextrow{0};
  // hardware_concurrency() may return 0 when the number is unknown, hence the minimum of 1.
  unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < n; ++i)
    workers.emplace_back([&] {
      // The atomic counter gives a row to one thread only, and a thread done with a quick row
      // takes the next. An exception leaving fn would end the program.
      for (int y = nextrow++; y < h; y = nextrow++) fn(y);
    });
  // The threads use nextrow, h and fn by reference, so they must finish before the function
  // returns.
  for (std::thread& t : workers) t.join();
}

void keyout(const Picture& p, double threshold) {
  cairo_surface_flush(p.surface());
  int limit = int(threshold * 255);
  for (int y = 0; y < p.height(); ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(p.surface()) +
                                                y * cairo_image_surface_get_stride(p.surface()));
    for (int x = 0; x < p.width(); ++x) {
      uint32_t v = row[x];
      int r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
      // The strongest channel counts as the brightness. With a threshold of 0.1 the limit is 25: a
      // pixel of 25 becomes 0, one of 26 stays and turns opaque.
      int m = r > g ? (r > b ? r : b) : (g > b ? g : b);
      row[x] = m <= limit ? 0 : (0xFF000000u | (v & 0xFFFFFF));
    }
  }
  cairo_surface_mark_dirty(p.surface());
}

void drawscaled(const Picture& src, const Picture& dst) {
  cairo_surface_flush(src.surface());
  cairo_surface_mark_dirty(src.surface());  // pixels may have been written directly
  cairo_t* cr = dst.cr();
  cairo_save(cr);
  cairo_scale(cr, double(dst.width()) / src.width(), double(dst.height()) / src.height());
  cairo_set_source_surface(cr, src.surface(), 0, 0);
  // The filter belongs to the source pattern, so it can be set only after the source itself.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace gendata
