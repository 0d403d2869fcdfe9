/*
 * Puts a finished 16-bit frame on the window, either through a streaming texture or by scaling it
 * into the window's own surface. choose() settles the path before SDL's video starts, if need be
 * by asking a forked child about the machine, and setpath() stores it in the one static State the
 * later calls share. frame() then hands the pixels to that path, and the surface one leaves out a
 * frame equal to the last one sent. invalidate() defeats that comparison once, and release() also
 * drops the pointers that belonged to the departing window and renderer.
 */
#include "platform/present.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/scale.h"
#include "platform/surface.h"

namespace present {
namespace {

struct State {
  Path path = Path::texture;
  // Texture path: the window's copy, remade when the size or the renderer
  // changes.
  SDL_Texture* texture = nullptr;
  SDL_Renderer* owner = nullptr;
  Uint32 window = 0;  // window ids are never reused, renderer addresses may be
  int texturewidth = 0, textureheight = 0;
  // Surface path: the frame being composed and the one last sent.
  std::vector<uint16_t> composed, last;
  int lastwidth = 0, lastheight = 0;
  // Only its address is compared, nothing is read through it, because SDL replaces the window
  // surface when the window is resized.
  SDL_Surface* lastsurface = nullptr;
  int lastsurfacewidth = 0, lastsurfaceheight = 0;
  bool invalid = true;
  std::vector<uint32_t> staging;  // for a window surface of another format
  Scaler scaler;
  Counts counts;
};

State& st() {
  static State s;
  return s;
}

bool hidden(SDL_Window* w) { return SDL_GetWindowFlags(w) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED); }

// If SDL cannot create the texture the pointer stays null, so the next frame fails the reuse test
// and tries again.
bool maketexture(State& s, SDL_Renderer* r, int width, int height) {
  Uint32 window = SDL_GetWindowID(app::window());
  bool same = s.texture && s.owner == r && s.window == window;
  if (same && s.texturewidth == width && s.textureheight == height) return true;
  // A texture of an earlier renderer went with it.
  if (same) SDL_DestroyTexture(s.texture);
  s.texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, width, height);
  s.owner = r;
  s.window = window;
  s.texturewidth = width;
  s.textureheight = height;
  return s.texture != nullptr;
}

void textureframe(State& s, const uint16_t* pixels, int width, int height) {
  SDL_Renderer* r = app::renderer();
  if (!r || !maketexture(s, r, width, height)) return;
  SDL_UpdateTexture(s.texture, nullptr, pixels, width * 2);
  // The logical size makes SDL scale and centre the picture and also map mouse events, which is
  // why tobacksurface() does nothing on this path. The black clear that follows gives the bars
  // their colour.
  SDL_RenderSetLogicalSize(r, width, height);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderCopy(r, s.texture, nullptr, nullptr);
  editdraw(r);
  SDL_RenderPresent(r);
  ++s.counts.presented;
}

// Both formats hold four-byte pixels with red, green and blue in the same places, so the scaler
// can write into such a surface directly.
bool xrgbsurface(const SDL_Surface* ws) {
  Uint32 f = ws->format->format;
  return f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888;
}

// The top and bottom bars span the window and the side bars fill only the picture's height. A
// 640x480 frame in a 1920x1080 window is scaled by 2.25 to 1440 wide, leaving 240 pixels on the
// left and right; the other two bars have no height and are skipped.
void blackbars(SDL_Surface* ws, const Viewport& v) {
  const SDL_Rect bars[] = {{0, 0, ws->w, v.y},
                           {0, v.y + v.height, ws->w, ws->h - v.y - v.height},
                           {0, v.y, v.x, v.height},
                           {v.x + v.width, v.y, ws->w - v.x - v.width, v.height}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(ws, &bar, SDL_MapRGB(ws->format, 0, 0, 0));
}

void surfaceframe(State& s, const uint16_t* pixels, int width, int height) {
  SDL_Window* w = app::window();
  const size_t count = static_cast<size_t>(width) * height;
  s.composed.assign(pixels, pixels + count);
  // Text boxes are drawn before the comparison below, so a change in one of them alone still sends
  // the frame.
  editdrawonto(s.composed.data(), width, height);
  SDL_Surface* ws = SDL_GetWindowSurface(w);
  if (!ws || ws->w <= 0 || ws->h <= 0) return;
  // An unchanged frame on an undisturbed window is already on the screen.
  if (!s.invalid && ws == s.lastsurface && ws->w == s.lastsurfacewidth && ws->h == s.lastsurfaceheight &&
      width == s.lastwidth && height == s.lastheight && s.composed == s.last) {
    ++s.counts.unchanged;
    return;
  }
  const Viewport v = letterbox(width, height, ws->w, ws->h);
  if (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0) return;
  blackbars(ws, v);
  if (xrgbsurface(ws)) {
    // First byte of the picture inside the bars. The surface's pitch is in bytes while the scaler
    // counts pixels, hence the division by 4.
    auto* at = static_cast<uint8_t*>(ws->pixels) + static_cast<size_t>(v.y) * ws->pitch + static_cast<size_t>(v.x) * 4;
    s.scaler.scale(s.composed.data(), width, height, reinterpret_cast<uint32_t*>(at), ws->pitch / 4, v.width,
                   v.height);
  }
  // SDL refuses to blit to a locked surface, so the lock must end before the staging copy below.
  if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
  if (!xrgbsurface(ws)) {
    s.staging.resize(static_cast<size_t>(v.width) * v.height);
    s.scaler.scale(s.composed.data(), width, height, s.staging.data(), v.width, v.width, v.height);
    // This surface borrows the staging memory rather than copying it. The blit converts to the
    // window's format, and freeing the surface leaves the vector intact.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(s.staging.data(), v.width, v.height, 32, v.width * 4,
                                                           SDL_PIXELFORMAT_RGB888);
    SDL_Rect to{v.x, v.y, v.width, v.height};
    if (from) SDL_BlitSurface(from, nullptr, ws, &to);
    SDL_FreeSurface(from);
  }
  // A failed update returns before anything is remembered, so the same frame is tried again next
  // time.
  if (SDL_UpdateWindowSurface(w) != 0) return;
  // Swapping keeps the sent frame for comparison and lets the next one reuse the older buffer.
  std::swap(s.composed, s.last);
  s.lastwidth = width, s.lastheight = height;
  s.lastsurface = ws, s.lastsurfacewidth = ws->w, s.lastsurfaceheight = ws->h;
  s.invalid = false;
  ++s.counts.presented;
}

// Asked in a child process, before this one starts SDL's video: a software
// OpenGL, once loaded, keeps its libraries and a dozen threads in the
// process for good. The child answers 'h' for a graphics card.
char childanswer() {
  int null = open("/dev/null", O_WRONLY);
  // Driver messages on either output are dropped; the answer travels through the pipe instead.
  if (null >= 0) dup2(null, 2), dup2(null, 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 's';
  SDL_Window* w = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : nullptr;
  SDL_RendererInfo info{};
  if (!r || SDL_GetRendererInfo(r, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE)) return 's';
  // The prefix also covers SDL's OpenGL ES renderers. These can run on the processor without SDL
  // flagging them as software, so the driver's own name decides; other accelerated renderers are
  // accepted as they are.
  if (std::strncmp(info.name, "opengl", 6) == 0) {
    using GetString = const unsigned char* (*)(unsigned);
    auto getstring = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* who = getstring && SDL_GL_GetCurrentContext() ? getstring(0x1F01) : nullptr;  // GL_RENDERER
    if (!who || softwaregl(reinterpret_cast<const char*>(who))) return 's';
  }
  return 'h';
}

// Every failure, be it no pipe, no fork, a crashed child or silence, counts as no graphics card
// and so leads to the surface path.
bool graphicscard() {
  int fds[2];
  if (pipe(fds) != 0) return false;
  pid_t child = fork();
  if (child < 0) {
    close(fds[0]), close(fds[1]);
    return false;
  }
  if (child == 0) {
    close(fds[0]);
    char answer = childanswer();
    (void)!write(fds[1], &answer, 1);
    // Leaves without running the exit handlers or flushing the stdio buffers inherited from the
    // parent.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies unanswered ends the pipe: poll wakes,
  // read returns 0, and there is no wait for the full timeout.
  close(fds[1]);
  // A driver that hangs costs the start three seconds, not the game.
  pollfd ready{fds[0], POLLIN, 0};
  char answer = 's';
  bool answered = poll(&ready, 1, 3000) > 0 && read(fds[0], &answer, 1) == 1;
  close(fds[0]);
  // The kill must precede waitpid, which would otherwise block on a hung child.
  if (!answered) kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  return answered && answer == 'h';
}

}  // namespace

const char* name(Path path) { return path == Path::texture ? "texture" : "surface"; }

std::optional<Path> forced() {
  const char* value = std::getenv("VOIDFRONT_PRESENT");
  if (!value || !*value || std::strcmp(value, "auto") == 0) return std::nullopt;
  if (std::strcmp(value, "texture") == 0) return Path::texture;
  if (std::strcmp(value, "surface") == 0) return Path::surface;
  std::cerr << "VOIDFRONT_PRESENT is texture, surface or auto, not \"" << value << "\": chosen for this machine\n";
  return std::nullopt;
}

bool softwaregl(std::string_view renderer) {
  std::string lower(renderer);
  // tolower is undefined for negative values, so bytes above 127 go through unsigned char first.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "software", "basic render driver"})
    if (lower.find(soft) != std::string::npos) return true;
  return false;
}

// A forced path wins even when headless, and the child process is started only if neither of the
// first two tests decides.
Path choose(bool headless) {
  if (auto path = forced()) return *path;
  if (headless) return Path::surface;
  return graphicscard() ? Path::texture : Path::surface;
}

void setpath(Path path) {
  State& s = st();
  s.path = path;
  s.invalid = true;
}

Path path() { return st().path; }

void frame(const uint16_t* pixels, int width, int height) {
  SDL_Window* w = app::window();
  if (!w || width <= 0 || height <= 0 || hidden(w)) return;
  State& s = st();
  if (s.path == Path::texture)
    textureframe(s, pixels, width, height);
  else
    surfaceframe(s, pixels, width, height);
}

void invalidate() { st().invalid = true; }

// With a 640x480 back surface in a 1920x1080 window, the scale is 2.25 and the left bar 240 wide,
// so a click at (1000, 540) becomes (337, 240). A point on a bar lands outside the back surface: x
// = 100 gives -62.
void tobacksurface(SDL_Event& e) {
  SDL_Window* w = app::window();
  if (st().path != Path::surface || !w) return;
  if (e.type != SDL_MOUSEMOTION && e.type != SDL_MOUSEBUTTONDOWN && e.type != SDL_MOUSEBUTTONUP) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  const Viewport v = letterbox(surfacewidth(), surfaceheight(), ww, wh);
  // letterbox() reports scale 0 for an empty size, which would divide by zero below.
  if (v.scale <= 0) return;
  // Truncated like SDL's own mapping, so a click lands on the same pixel.
  auto map = [&](Sint32& x, Sint32& y) {
    x = static_cast<Sint32>((x - v.x) / v.scale);
    y = static_cast<Sint32>((y - v.y) / v.scale);
  };
  if (e.type == SDL_MOUSEMOTION) {
    map(e.motion.x, e.motion.y);
    // Relative motion is a distance, so it is scaled without subtracting the bar.
    e.motion.xrel = static_cast<Sint32>(e.motion.xrel / v.scale);
    e.motion.yrel = static_cast<Sint32>(e.motion.yrel / v.scale);
  } else {
    map(e.button.x, e.button.y);
  }
}

WindowPicture windowpicture() {
  WindowPicture p;
  SDL_Window* w = app::window();
  if (!w) return p;
  if (st().path == Path::texture) {
    SDL_Renderer* r = app::renderer();
    if (!r || SDL_GetRendererOutputSize(r, &p.width, &p.height) != 0) return {};
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    // The renderer reads its viewport: the whole window, bars included, for
    // the moment.
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(r, &lw, &lh);
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderSetViewport(r, nullptr);
    const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, p.pixels.data(), p.width * 4);
    // The logical size is put back before the result is checked, so a failed read does not disturb
    // later frames.
    SDL_RenderSetLogicalSize(r, lw, lh);
    if (read != 0) return {};
  } else {
    SDL_Surface* ws = SDL_GetWindowSurface(w);
    if (!ws) return p;
    p.width = ws->w, p.height = ws->h;
    p.pixels.resize(static_cast<size_t>(p.width) * p.height);
    if (SDL_ConvertPixels(ws->w, ws->h, ws->format->format, ws->pixels, ws->pitch, SDL_PIXELFORMAT_ARGB8888,
                          p.pixels.data(), p.width * 4) != 0)
      return {};
  }
  // Clears the alpha byte, so both paths return the same 0x00RRGGBB form.
  for (uint32_t& px : p.pixels) px &= 0xFFFFFF;
  return p;
}

Counts counts() { return st().counts; }

// Nothing is destroyed here. The path and the counts survive, and the invalid mark sends the first
// frame of a new window even if its surface gets the old address.
void release() {
  State& s = st();
  // The renderer takes its textures with it.
  s.texture = nullptr;
  s.owner = nullptr;
  s.lastsurface = nullptr;
  s.last.clear();
  s.invalid = true;
}

}  // namespace present
