#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "platform/app.h"
#include "platform/editbox.h"

namespace {

struct Surface {
  int width = 1024;
  int height = 768;
  std::vector<uint16_t> pixels = std::vector<uint16_t>(1024 * 768, 0);
  // The window's copy; remade when the size or the renderer changes.
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  Uint32 window = 0;  // window ids are never reused, renderer addresses may be
  int texturewidth = 0, textureheight = 0;
};

bool drawingon = true;

Surface& surf() {
  static Surface s;
  return s;
}

bool maketexture(Surface& s, SDL_Renderer* r) {
  Uint32 window = SDL_GetWindowID(app::window());
  bool same = s.texture && s.owner == r && s.window == window;
  if (same && s.texturewidth == s.width && s.textureheight == s.height) return true;
  // A texture of an earlier renderer went with it.
  if (same) SDL_DestroyTexture(s.texture);
  s.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, s.width, s.height);
  s.owner = r;
  s.window = window;
  s.texturewidth = s.width;
  s.textureheight = s.height;
  return s.texture != nullptr;
}

}  // namespace

void drawinitialize(int width, int height) {
  Surface& s = surf();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  s.pixels.assign(static_cast<size_t>(s.width) * s.height, 0);
}

int surfacewidth() { return surf().width; }
int surfaceheight() { return surf().height; }
uint16_t* surfacepixels() { return surf().pixels.data(); }

uint16_t to565(TColor c) {
  return static_cast<uint16_t>(((colorred(c) >> 3) << 11) | ((colorgreen(c) >> 2) << 5) | (colorblue(c) >> 3));
}

TColor from565(uint16_t p) {
  // Spread the top bits into the low ones so that white stays 255, 255, 255.
  int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
  return rgbcolor((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
}

std::vector<uint16_t> presentedpixels() {
  Surface& s = surf();
  std::vector<uint16_t> frame = s.pixels;
  // The boxes go through the same drawing as on the window, onto a copy.
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(frame.data(), s.width, s.height, 16, s.width * 2,
                                                           SDL_PIXELFORMAT_RGB565);
  if (!target) return frame;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(target)) {
    editdraw(r);
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(target);
  return frame;
}

void surfacedrawing(bool on) { drawingon = on; }
bool surfacedrawingon() { return drawingon; }

void surfacefill(TColor color) {
  if (!drawingon) return;
  Surface& s = surf();
  // One row pixel by pixel, the rest as block copies of it: a 16-bit fill
  // loop is not vectorised at -O2.
  uint16_t* first = s.pixels.data();
  std::fill(first, first + s.width, to565(color));
  for (int y = 1; y < s.height; ++y) std::copy(first, first + s.width, first + static_cast<size_t>(y) * s.width);
}

void pageflip() {
  SDL_Renderer* r = app::renderer();
  if (!r || !drawingon) return;
  Surface& s = surf();
  if (!maketexture(s, r)) return;
  SDL_UpdateTexture(s.texture, nullptr, s.pixels.data(), s.width * 2);
  SDL_RenderSetLogicalSize(r, s.width, s.height);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, s.texture, nullptr, nullptr);
  editdraw(r);
  SDL_RenderPresent(r);
}
