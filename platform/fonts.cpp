#include "platform/fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <list>
#include <map>
#include <unordered_map>

#include "platform/cp1250.h"
#include "platform/gamemath.h"

namespace {

constexpr int smallpixels = 13;  // the small panel font: 8 points of the default face
constexpr int smallpitch = 15;   // its line height, the pitch of the panel's rows
constexpr size_t cachepixels = 4 << 20;
constexpr size_t cacheentries = 4096;

std::string lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(cp1250lower(static_cast<uint8_t>(c)));
  return r;
}

// The packaged faces behind the names the game asks for, chosen once for the
// rooms the layouts give their texts (tests/textfit_test.cpp holds each).
struct Family {
  const char* name;
  const char* folder;
  const char* files[4];  // regular, bold, italic, bold italic
  int minimum;           // pixels: tiny sizes stay readable
  bool emline;           // opened smaller until its line is no taller than the size asked
  double stretch;        // width of the glyphs against the face's own
  int blank;             // pixels of a blank; 0: the face's own
};

constexpr const char* liberation = "/usr/share/fonts/truetype/liberation/";
constexpr const char* dejavu = "/usr/share/fonts/truetype/dejavu/";

// Times New Roman's metric twin.
const Family serif = {"serif", liberation,
                      {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf", "LiberationSerif-Italic.ttf",
                       "LiberationSerif-BoldItalic.ttf"},
                      11, false, 1, 0};
// No packaged face is as narrow and as tall as the layouts' headline face:
// "OBSERVATION MODE" is centred for about 156 pixels at size 20, the mission
// clock has 224 pixels at size 15, and a quotation's rows stand 20 pixels
// apart at size 15. The narrow bold face, scaled until its line is one size
// high, is drawn narrower still.
const Family headline = {"headline", liberation,
                         {"LiberationSansNarrow-Bold.ttf", "LiberationSansNarrow-Bold.ttf",
                          "LiberationSansNarrow-BoldItalic.ttf", "LiberationSansNarrow-BoldItalic.ttf"},
                         11, true, 0.80, 0};
// The panel's columns and fields were laid out for a small narrow system
// face: a class name of 30 letters has 140 pixels, a battle file's name of 20
// (16 and ".dat") has 80, a list of 40 ships gives each row 12, and the
// statistics page centres the rank with blanks 3 pixels wide.
const Family small = {"small", liberation,
                      {"LiberationSansNarrow-Regular.ttf", "LiberationSansNarrow-Bold.ttf",
                       "LiberationSansNarrow-Italic.ttf", "LiberationSansNarrow-BoldItalic.ttf"},
                      10, false, 0.70, 3};
const Family plain = {"plain", dejavu,
                      {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"},
                      11, false, 1, 0};

bool isserif(const std::string& n) { return n == "timesnewroman" || n == "times new roman"; }

// The name "default" (or any other) is the platform's user-interface face;
// up to 8 points it is the small panel font.
const Family& family(const TFont& font) {
  std::string n = lower(font.Name);
  if (isserif(n)) return serif;
  if (n == "haettenschweiler") return headline;
  return font.Size > 0 && font.Size <= 8 ? small : plain;
}

std::string facefile(const TFont& font, int style) {
  const Family& f = family(font);
  return std::string(f.folder) + f.files[style & 3];
}

bool issmallpanel(const TFont& font) { return &family(font) == &small && (font.Size == 1 || font.Size == 8); }

int pixelsize(const TFont& font) {
  if (issmallpanel(font)) return smallpixels;
  int px = font.Size < 0 ? -font.Size : Round(font.Size * 96.0 / 72.0);
  return std::max(px, family(font).minimum);
}

// One face per family, style and pixel size (the small panel font apart: its
// line is the panel's pitch).
std::string facekey(const TFont& font) {
  return std::string(family(font).name) + "|" + std::to_string(font.Style & 3) + "|" +
         std::to_string(pixelsize(font)) + (issmallpanel(font) ? "|panel" : "");
}

struct Face {
  TTF_Font* font = nullptr;
  int height = 0;
  int top = 0;         // blank rows above the rendered line
  double squeeze = 1;  // share of the rasterised width that is kept
  int blank = 0;       // pixels of a blank; 0: the face's own
};

int squeezed(const Face& fc, int width) {
  return fc.squeeze == 1 ? width : static_cast<int>(std::ceil(width * fc.squeeze));
}

// Coverage of the squeezed row: each output pixel averages the source span it
// covers, so the glyphs keep their weight and stay smooth.
std::vector<int> squeeze(const std::vector<int>& alpha, double share, int width) {
  std::vector<int> out(static_cast<size_t>(width), 0);
  const double span = 1 / share;
  for (int x = 0; x < width; ++x) {
    double from = x * span, to = std::min((x + 1) * span, static_cast<double>(alpha.size()));
    double sum = 0;
    for (int i = static_cast<int>(from); i < to; ++i)
      sum += alpha[static_cast<size_t>(i)] * (std::min(to, i + 1.0) - std::max(from, static_cast<double>(i)));
    out[static_cast<size_t>(x)] = std::clamp(static_cast<int>(sum / span + 0.5), 0, 255);
  }
  return out;
}

// Open for the program's life, closed at its end so that a leak check at
// exit sees only what really leaked.
struct Faces : std::map<std::string, Face> {
  ~Faces() {
    for (auto& entry : *this)
      if (entry.second.font) TTF_CloseFont(entry.second.font);
  }
};

// A narrowed face is rasterised as on a screen of wider pixels, at the whole
// number of pixels per em nearest above its width, so its hinted stems stay
// as crisp as the plain face's; the rest is squeezed out of the rendered row.
struct Opened {
  TTF_Font* font;
  double squeeze;
};

Opened openface(const std::string& file, int px, const Family& fam) {
  const double dpi = 72;
  const int xppem = static_cast<int>(std::ceil(px * fam.stretch));
  const long hdpi = std::lround(dpi * xppem / px);
  return {TTF_OpenFontDPI(file.c_str(), px, static_cast<unsigned>(hdpi), static_cast<unsigned>(dpi)),
          hdpi == dpi ? 1 : dpi * fam.stretch / hdpi};
}

// The face at its size; a face whose line is one size high is opened smaller
// until it is.
Opened openline(const std::string& file, int px, const Family& fam) {
  Opened o = openface(file, px, fam);
  for (int p = px - 1; o.font && fam.emline && p > 1 && TTF_FontHeight(o.font) > px; --p) {
    TTF_CloseFont(o.font);
    o = openface(file, p, fam);
  }
  return o;
}

const Face& face(const TFont& f) {
  static Faces faces;
  const Family& fam = family(f);
  int style = f.Style & 3;
  int px = pixelsize(f);
  std::string file = facefile(f, style);
  std::string key = facekey(f);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  Face fc;
  if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
  Opened opened = openline(file, px, fam);
  if (!opened.font) {
    // A style file missing: the regular face with a synthetic style.
    opened = openline(facefile(f, 0), px, fam);
    if (opened.font)
      TTF_SetFontStyle(opened.font, (style & 1 ? TTF_STYLE_BOLD : 0) | (style & 2 ? TTF_STYLE_ITALIC : 0));
    else std::fprintf(stderr, "fonts: cannot open %s: %s\n", file.c_str(), TTF_GetError());
  }
  fc.font = opened.font;
  fc.squeeze = opened.squeeze;
  fc.blank = fam.blank;
  if (fc.font) {
    fc.height = TTF_FontHeight(fc.font);
    if (issmallpanel(f)) {
      fc.top = std::max(0, (smallpitch - fc.height) / 2);
      fc.height = std::max(fc.height, smallpitch);  // never cut a glyph
    }
  }
  return faces.emplace(key, fc).first->second;
}

uint16_t blend565(TColor fg, TColor bg, int a) {
  auto mix = [a](int f, int b) { return (f * a + b * (255 - a) + 127) / 255; };
  return to565(rgbcolor(mix(colorred(fg), colorred(bg)), mix(colorgreen(fg), colorgreen(bg)),
                        mix(colorblue(fg), colorblue(bg))));
}

// A text set as runs between its blanks. A face with a blank of its own puts
// that many pixels for each; the others set the whole text as one run.
struct Run {
  std::string utf8;
  int x;
};

int runwidth(const Face& fc, const std::string& utf8) {
  int w = 0, h = 0;
  if (!utf8.empty()) TTF_SizeUTF8(fc.font, utf8.c_str(), &w, &h);
  return squeezed(fc, w);
}

std::vector<Run> setruns(const Face& fc, const std::string& utf8, int& width) {
  if (fc.blank == 0) {
    width = runwidth(fc, utf8);
    return {{utf8, 0}};
  }
  std::vector<Run> runs;
  int x = 0;
  for (size_t i = 0; i < utf8.size();) {
    if (utf8[i] == ' ') {
      x += fc.blank;
      ++i;
      continue;
    }
    size_t end = std::min(utf8.find(' ', i), utf8.size());
    runs.push_back({utf8.substr(i, end - i), x});
    x += runwidth(fc, runs.back().utf8);
    i = end;
  }
  width = x;
  return runs;
}

// Adds a run's glyph coverage into the line's, squeezed as the face is.
void cover(const Face& fc, const Run& run, int width, std::vector<int>& coverage) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(fc.font, run.utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return;
  SDL_LockSurface(argb);
  std::vector<int> alpha(static_cast<size_t>(argb->w));
  const int kept = squeezed(fc, argb->w);
  for (int y = 0; y < argb->h && y + fc.top < fc.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) alpha[static_cast<size_t>(x)] = static_cast<int>(row[x] >> 24);
    const std::vector<int>& a = fc.squeeze == 1 ? alpha : squeeze(alpha, fc.squeeze, kept);
    int* out = &coverage[static_cast<size_t>(y + fc.top) * width];
    for (int x = 0; x < kept && run.x + x < width; ++x)
      out[run.x + x] = std::max(out[run.x + x], a[static_cast<size_t>(x)]);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
}

std::shared_ptr<TextImage> render(const Face& fc, TColor fg, TColor bg, const std::string& text) {
  auto img = std::make_shared<TextImage>();
  int width = 0;
  std::vector<Run> runs = setruns(fc, cp1250toutf8(text), width);
  if (width <= 0) return img;
  std::vector<int> coverage(static_cast<size_t>(width) * fc.height, 0);
  for (const Run& run : runs) cover(fc, run, width, coverage);
  uint16_t shade[256];
  for (int a = 0; a < 256; ++a) shade[a] = blend565(fg, bg, a);
  img->width = width;
  img->height = fc.height;
  img->pixels.resize(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) img->pixels[i] = shade[coverage[i]];
  return img;
}

struct Cache {
  using Entry = std::pair<std::string, std::shared_ptr<const TextImage>>;
  std::list<Entry> order;  // most recent first
  std::unordered_map<std::string, std::list<Entry>::iterator> index;
  size_t pixels = 0;

  void trim() {
    while (!order.empty() && (pixels > cachepixels || order.size() > cacheentries)) {
      pixels -= order.back().second->pixels.size();
      index.erase(order.back().first);
      order.pop_back();
    }
  }
};

Cache& cache() {
  static Cache c;
  return c;
}

}  // namespace

std::shared_ptr<const TextImage> textimage(const TFont& font, TColor background, const std::string& text) {
  static const auto none = std::make_shared<const TextImage>();
  if (text.empty()) return none;
  const Face& fc = face(font);
  if (!fc.font) return none;
  std::string key = facekey(font) + '|' + std::to_string(font.Color) + '|' + std::to_string(background) + '|' + text;
  Cache& c = cache();
  auto it = c.index.find(key);
  if (it != c.index.end()) {
    c.order.splice(c.order.begin(), c.order, it->second);
    return it->second->second;
  }
  std::shared_ptr<const TextImage> img = render(fc, font.Color, background, text);
  c.order.emplace_front(key, img);
  c.index[key] = c.order.begin();
  c.pixels += img->pixels.size();
  c.trim();
  return img;
}

int textwidth(const TFont& font, const std::string& text) {
  const Face& fc = face(font);
  if (!fc.font || text.empty()) return 0;
  int width = 0;
  setruns(fc, cp1250toutf8(text), width);
  return width;
}

int textheight(const TFont& font) { return face(font).height; }

void textcacheclear() {
  Cache& c = cache();
  c.order.clear();
  c.index.clear();
  c.pixels = 0;
}
