/*
 * Turns drawings, text lines and sound samples into files. A Picture owns a Cairo surface and its
 * context; its two save methods flush the surface, read it through pixel() and pass the colours to
 * the BMP or JPEG encoder. usefont takes its faces from fontface, which keeps each loaded face for
 * the rest of the run. The file writers create the target's folder first and throw a runtime_error
 * when the file cannot be written.
 */
#include "output.h"

#include "jpegwrite.h"

#include "platform/bmpwrite.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>

namespace gendata {
namespace fs = std::filesystem;

Picture::Picture(int width, int height) : w_(width), h_(height) {
  // A new image surface starts with all bytes 0, so a pixel nobody touches has alpha 0 and pixel()
  // can tell it from one drawn in black.
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cr_ = cairo_create(surface_);
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Picture::~Picture() {
  // Both references belong to this object alone, which is why Picture cannot be copied: a copy
  // would release them a second time.
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// Un-premultiplied colour of one pixel, and whether it counts as drawn.
Rgb pixel(cairo_surface_t* s, int x, int y, bool transparent, bool* drawn) {
  // Rows are found by the stride in bytes, which may be larger than width times 4.
  const uint8_t* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  // ARGB32 is a 32-bit value in the machine's own byte order with alpha on top, so it is read
  // whole and shifted, not picked apart byte by byte.
  uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
  int a = v >> 24, r = (v >> 16) & 255, g = (v >> 8) & 255, b = v & 255;
  if (transparent) {
    *drawn = a >= 128;
    // Alpha below 128 counts as not drawn and gives the key colour. This also keeps a zero alpha
    // out of the divisions below, which undo the premultiplying: red 100 at alpha 200 becomes 100
    // * 255 / 200 = 127.
    if (!*drawn) return {0, 0, 0};
    r = r * 255 / a;
    g = g * 255 / a;
    b = b * 255 / a;
    if (r == 0 && g == 0 && b == 0) r = g = b = 1;  // never the colour key
  } else {
    *drawn = true;  // premultiplied = composed over black
  }
  // The cap keeps a component larger than its alpha from wrapping around in the byte.
  return {uint8_t(r > 255 ? 255 : r), uint8_t(g > 255 ? 255 : g), uint8_t(b > 255 ? 255 : b)};
}

void ensurefolder(const fs::path& file) { fs::create_directories(file.parent_path()); }

}  // namespace

void Picture::savebmp(const fs::path& file, bool transparent) const {
  // Cairo may still hold back drawing; without the flush, reading the surface's bytes directly
  // could miss it.
  cairo_surface_flush(surface_);
  ensurefolder(file);
  std::vector<uint8_t> out = encodebmp24(w_, h_, [&](int x, int y) {
    bool drawn;
    Rgb c = pixel(surface_, x, y, transparent, &drawn);
    return rgbcolor(c.r, c.g, c.b);
  });
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), out.size());
  // One check after the write covers a failed open too, since a stream that did not open stays in
  // the failed state.
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

void Picture::savejpeg(const fs::path& file, int quality, bool keyed) const {
  cairo_surface_flush(surface_);
  ensurefolder(file);
  // The encoder wants three bytes per pixel with no padding between rows. The size is computed as
  // size_t so that a large picture does not overflow int.
  std::vector<uint8_t> rgb(static_cast<size_t>(w_) * h_ * 3);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      bool drawn;
      // Transparency is off, so colours come out as composed over black and an untouched pixel is
      // exactly 0, 0, 0, the value a keyed JPEG preserves.
      Rgb p = pixel(surface_, x, y, false, &drawn);
      uint8_t* out = &rgb[(static_cast<size_t>(y) * w_ + x) * 3];
      out[0] = p.r, out[1] = p.g, out[2] = p.b;
    }
  // The namespace has to be named: inside the class, a bare savejpeg finds this method first.
  gendata::savejpeg(file, w_, h_, rgb, quality, keyed);
}

cairo_font_face_t* fontface(Face face) {
  static FT_Library library = [] {
    FT_Library l;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType cannot start");
    return l;
  }();
  // The map keeps the faces until the program ends, so callers must not destroy what they get. The
  // FreeType face is not released either, because the Cairo face goes on using it.
  static std::map<Face, cairo_font_face_t*> faces;
  auto it = faces.find(face);
  if (it != faces.end()) return it->second;
  const char* file = nullptr;
  switch (face) {
    case Face::sans: file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; break;
    case Face::sansbold: file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; break;
    case Face::condensedbold: file = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"; break;
    case Face::serif: file = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"; break;
    case Face::serifbold: file = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"; break;
    case Face::mono: file = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"; break;
  }
  FT_Face ft;
  if (FT_New_Face(library, file, 0, &ft)) throw std::runtime_error(std::string("missing font file ") + file);
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(ft, 0);
  faces[face] = cf;
  return cf;
}

void usefont(cairo_t* cr, Face face, double size) {
  cairo_set_font_face(cr, fontface(face));
  cairo_set_font_size(cr, size);
  cairo_font_options_t* o = cairo_font_options_create();
  // With hinting off for shapes and metrics, glyphs and advances are not rounded to the pixel grid
  // and text keeps its proportions at any size.
  cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, o);
  // The context has taken its own copy of the options, so they can go at once.
  cairo_font_options_destroy(o);
}

void writelines(const fs::path& file, const std::vector<std::string>& lines) {
  ensurefolder(file);
  std::ofstream f(file, std::ios::binary);
  // Binary mode keeps the CR LF as written on any platform. The last line gets one as well, and an
  // empty list gives an empty file.
  for (const std::string& l : lines) f << l << "\r\n";
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

void savewav(const fs::path& file, const std::vector<int16_t>& samples, int rate) {
  ensurefolder(file);
  std::ofstream f(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = samples.size() * 2;
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
  // samples. One second at 22050 Hz has 44100 sample bytes, so 44136 is written.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second: one channel of two bytes per sample. It must agree with the block size of 2
  // and the 16 bits that follow.
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(samples.data()), bytes);
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace gendata
