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

constexpr int smallpixels = 11;     // the small panel font: 8 points of the default face
constexpr int smallpitch = 15;      // its line height
constexpr int minimumpixels = 11;   // tiny sizes stay readable
constexpr size_t cachepixels = 4 << 20;
constexpr size_t cacheentries = 4096;

const char* const liberation = "/usr/share/fonts/truetype/liberation/";
const char* const dejavu = "/usr/share/fonts/truetype/dejavu/";

std::string lower(const std::string& s) {
  std::string r = s;
  for (char& c : r) c = static_cast<char>(cp1250lower(static_cast<uint8_t>(c)));
  return r;
}

// File of a face in a style (bit 1 bold, bit 2 italic).
std::string facefile(const std::string& name, int style) {
  static const char* const serif[4] = {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                                       "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"};
  // The headline face must be narrow: the mission clock has 224 pixels at
  // size 15, and DejaVu's condensed bold needs 262 (see headlinestretch).
  static const char* const condensed[4] = {"LiberationSansNarrow-Bold.ttf", "LiberationSansNarrow-Bold.ttf",
                                           "LiberationSansNarrow-BoldItalic.ttf",
                                           "LiberationSansNarrow-BoldItalic.ttf"};
  static const char* const sans[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                      "DejaVuSans-BoldOblique.ttf"};
  std::string n = lower(name);
  if (n == "timesnewroman" || n == "times new roman") return std::string(liberation) + serif[style & 3];
  if (n == "haettenschweiler") return std::string(liberation) + condensed[style & 3];
  return std::string(dejavu) + sans[style & 3];
}

// No packaged face is as narrow as the layouts' headline face ("OBSERVATION
// MODE" is centred for about 156 pixels at size 20, where the narrow Liberation
// face needs 231): its glyphs are squeezed to this share of their width.
constexpr double headlinestretch = 0.68;

bool isheadline(const std::string& name) { return lower(name) == "haettenschweiler"; }

bool isdefault(const std::string& name) {
  std::string n = lower(name);
  return n != "timesnewroman" && n != "times new roman" && n != "haettenschweiler";
}

int pixelsize(const TFont& font) {
  if (isdefault(font.Name) && font.Size > 0 && font.Size <= 8) return smallpixels;
  int px = font.Size < 0 ? -font.Size : Round(font.Size * 96.0 / 72.0);
  return std::max(px, minimumpixels);
}

struct Face {
  TTF_Font* font = nullptr;
  int height = 0;
  int top = 0;          // blank rows above the rendered line
  double stretch = 1;   // share of the rendered width that is kept
};

int stretched(const Face& fc, int width) {
  return fc.stretch == 1 ? width : static_cast<int>(std::ceil(width * fc.stretch));
}

// Coverage of the squeezed row: each output pixel averages the source span it
// covers, so the glyphs keep their weight and stay smooth.
std::vector<int> squeeze(const std::vector<int>& alpha, double stretch, int width) {
  std::vector<int> out(static_cast<size_t>(width), 0);
  const double span = 1 / stretch;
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

const Face& face(const TFont& f) {
  static Faces faces;
  int style = f.Style & 3;
  int px = pixelsize(f);
  std::string file = facefile(f.Name, style);
  std::string key = file + "|" + std::to_string(px);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  Face fc;
  if (!TTF_WasInit() && TTF_Init() != 0) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
  fc.font = TTF_OpenFont(file.c_str(), px);
  if (!fc.font) {
    // A style file missing: the regular face with a synthetic style.
    fc.font = TTF_OpenFont(facefile(f.Name, 0).c_str(), px);
    if (fc.font) TTF_SetFontStyle(fc.font, (style & 1 ? TTF_STYLE_BOLD : 0) | (style & 2 ? TTF_STYLE_ITALIC : 0));
    else std::fprintf(stderr, "fonts: cannot open %s: %s\n", file.c_str(), TTF_GetError());
  }
  if (fc.font) {
    if (isheadline(f.Name)) fc.stretch = headlinestretch;
    fc.height = TTF_FontHeight(fc.font);
    if (isdefault(f.Name) && px == smallpixels) {
      fc.top = std::max(0, (smallpitch - fc.height) / 2);
      fc.height = smallpitch;
    }
  }
  return faces.emplace(key, fc).first->second;
}

uint16_t blend565(TColor fg, TColor bg, int a) {
  auto mix = [a](int f, int b) { return (f * a + b * (255 - a) + 127) / 255; };
  return to565(rgbcolor(mix(colorred(fg), colorred(bg)), mix(colorgreen(fg), colorgreen(bg)),
                        mix(colorblue(fg), colorblue(bg))));
}

std::shared_ptr<TextImage> render(const Face& fc, TColor fg, TColor bg, const std::string& text) {
  auto img = std::make_shared<TextImage>();
  std::string utf8 = cp1250toutf8(text);
  SDL_Surface* s = TTF_RenderUTF8_Blended(fc.font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return img;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  if (!argb) return img;
  img->width = stretched(fc, argb->w);
  img->height = fc.height;
  img->pixels.assign(static_cast<size_t>(img->width) * img->height, to565(bg));
  uint16_t shade[256];
  for (int a = 0; a < 256; ++a) shade[a] = blend565(fg, bg, a);
  SDL_LockSurface(argb);
  std::vector<int> alpha(static_cast<size_t>(argb->w));
  for (int y = 0; y < argb->h && y + fc.top < img->height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) alpha[static_cast<size_t>(x)] = static_cast<int>(row[x] >> 24);
    if (fc.stretch != 1) alpha = squeeze(alpha, fc.stretch, img->width);
    uint16_t* out = &img->pixels[static_cast<size_t>(y + fc.top) * img->width];
    for (int x = 0; x < img->width; ++x) out[x] = shade[alpha[static_cast<size_t>(x)]];
    alpha.resize(static_cast<size_t>(argb->w));
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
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
  std::string key = facefile(font.Name, font.Style & 3);
  key += '|' + std::to_string(pixelsize(font)) + '|' + std::to_string(font.Color) + '|' +
         std::to_string(background) + '|' + text;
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
  int w = 0, h = 0;
  TTF_SizeUTF8(fc.font, cp1250toutf8(text).c_str(), &w, &h);
  return stretched(fc, w);
}

int textheight(const TFont& font) { return face(font).height; }

void textcacheclear() {
  Cache& c = cache();
  c.order.clear();
  c.index.clear();
  c.pixels = 0;
}
