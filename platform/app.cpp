#include "platform/app.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <utility>

#include "platform/cp1250.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/present.h"
#include "platform/quiet.h"
#include "platform/sound.h"

namespace app {
namespace {

struct State {
  Clock clock;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  bool headless = false;
  bool quit = false;
  bool minimised = false;
  bool hidden = false;
  bool focused = true;
  bool instantsleep = false;
  bool virtualclock = false;
  uint64_t virtualnow = 0;
  MouseHandlers mouse;
  std::vector<std::function<bool(const SDL_Event&)>> hooks;
  std::function<void(int)> sleephook;
};

State& st() {
  static State s;
  return s;
}

void windowevent(const SDL_Event& e) {
  if (e.type == SDL_QUIT) st().quit = true;
  if (e.type != SDL_WINDOWEVENT) return;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: st().minimised = true; break;
    case SDL_WINDOWEVENT_HIDDEN: st().hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN: st().hidden = false; [[fallthrough]];
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_EXPOSED:
      st().minimised = false;
      present::invalidate();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: present::invalidate(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: st().focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: st().focused = false; break;
    default: break;
  }
}

bool realvideodriver(const char* name) {
  if (!name) return false;
  for (const char* pretend : {"offscreen", "dummy", "evdev"})
    if (std::strcmp(name, pretend) == 0) return false;
  return true;
}

// The frame a window manager puts around the window, once the window is
// mapped; zero without one. It comes in a moment after the window shows.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

Frame windowframe(SDL_Window* window) {
  Frame f;
  for (int wait = 0; wait < 20; ++wait) {
    SDL_PumpEvents();
    if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
    if (f.top + f.left + f.bottom + f.right > 0) break;
    SDL_Delay(10);
  }
  return f;
}

Placement placement(const SDL_Rect& usable, const Frame& f) {
  return placewindow({usable.x, usable.y, usable.w, usable.h}, f.top, f.left, f.bottom, f.right);
}

bool placed(SDL_Window* window, const Placement& p) {
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &w, &h);
  return x == p.x && y == p.y && w == p.size.width && h == p.size.height;
}

// Sized and placed after the renderer exists: an OpenGL renderer may have
// made the window anew, where the window manager put it. A window manager
// may also take its time or place it its own way, so the place is checked
// again once it has answered.
void fitframe(SDL_Window* window) {
  SDL_Rect usable{};
  int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  for (int attempt = 0; attempt < 2; ++attempt) {
    Placement p = placement(usable, windowframe(window));
    if (placed(window, p)) return;
    SDL_SetWindowSize(window, p.size.width, p.size.height);
    SDL_SetWindowPosition(window, p.x, p.y);
    for (int wait = 0; wait < 30 && !placed(window, p); ++wait) {
      SDL_Delay(10);
      SDL_PumpEvents();
    }
  }
}

}  // namespace

void setclock(Clock clock) { st().clock = std::move(clock); }

uint64_t nowms() {
  // A clock given to setclock wins over the virtual one, and that over the real one.
  if (st().clock) return st().clock();
  if (st().virtualclock) return st().virtualnow;
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The first poll that finds the timer enabled only notes the time. Enabled at 1000 with an
// interval of 33, it can fire from 1033; if the next poll comes at 1100, it fires once and then
// not before 1133. Disabling forgets the start, so enabling again waits a full interval.
bool TDXTimer::poll(uint64_t now, bool isactive) {
  if (!Enabled) {
    running_ = false;
    return false;
  }
  if (!running_) {
    running_ = true;
    last_ = now;
    return false;
  }
  // last_ stays as it was during the rest, so an overdue timer fires on the first active poll.
  if (needsactive && !isactive) return false;
  if (now - last_ < static_cast<uint64_t>(Interval)) return false;
  last_ = now;  // no catch-up: missed intervals are dropped
  if (OnTimer) OnTimer();
  return true;
}

uint64_t TDXTimer::waitms(uint64_t now, bool isactive) const {
  if (!Enabled || (running_ && needsactive && !isactive)) return UINT64_MAX;
  if (!running_) return 0;
  const uint64_t passed = now - last_, interval = static_cast<uint64_t>(std::max(Interval, 0));
  return passed >= interval ? 0 : interval - passed;
}

Placement placewindow(Area usable, int top, int left, int bottom, int right) {
  int roomw = usable.width - left - right, roomh = usable.height - top - bottom;
  Size size = fitwindow(roomw, roomh);
  return {usable.x + left + (roomw - size.width) / 2, usable.y + top + (roomh - size.height) / 2, size};
}

// Integer division makes the scale whole: 2560 x 1600 gives 2, so 2048 x 1536. Below scale 1 the
// tighter side decides: 1000 x 500 is limited by its height and gives 666 x 500. An empty area
// gives the game's own size.
Size fitwindow(int usablewidth, int usableheight) {
  if (usablewidth <= 0 || usableheight <= 0) return {gamewidth, gameheight};
  int scale = std::min(usablewidth / gamewidth, usableheight / gameheight);
  if (scale >= 1) return {gamewidth * scale, gameheight * scale};
  // Smaller than the game: the largest size of the same shape.
  if (static_cast<int64_t>(usablewidth) * gameheight <= static_cast<int64_t>(usableheight) * gamewidth)
    return {usablewidth, std::max(1, usablewidth * gameheight / gamewidth)};
  return {std::max(1, usableheight * gamewidth / gameheight), usableheight};
}

bool init(const char* title) {
  State& s = st();
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  s.headless = driver && std::strcmp(driver, "dummy") == 0;
  present::Path path = present::choose(s.headless);
  bool started;
  {
    QuietStderr quiet;
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) == 0;
  }
  if (!started) {
    std::cerr << "SDL cannot start: " << SDL_GetError() << "\n";
    return false;
  }
  input::listen();
  // Without a display SDL falls back to drawing into memory: the game would
  // run unseen and never end.
  if ((!driver || !*driver) && !realvideodriver(SDL_GetCurrentVideoDriver())) {
    std::cerr << "no display found (no X11 or Wayland session): start the game from a desktop\n";
    SDL_Quit();
    return false;
  }
  bool windowed = s.headless || std::getenv("VOIDFRONT_WINDOWED");
  Uint32 flags = SDL_WINDOW_SHOWN | (windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP);
  Size size{gamewidth, gameheight};
  SDL_Rect usable{}, screen{};
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  bool fit = windowed && !s.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  if (fit) size = placement(usable, Frame{}).size;
  // Full screen is asked of the window manager. Where none grants it (an X
  // session without one), SDL would draw for the whole screen into a window
  // of the game's size: the window covers the screen from the start.
  if (!windowed && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
    x = screen.x, y = screen.y;
    size = {screen.w, screen.h};
  }
  s.window = SDL_CreateWindow(title, x, y, size.width, size.height, flags);
  if (!s.window) {
    std::cerr << "cannot open the window: " << SDL_GetError() << "\n";
    return false;
  }
  if (path == present::Path::texture) s.renderer = SDL_CreateRenderer(s.window, -1, 0);
  if (!s.renderer) path = present::Path::surface;
  // SDL would otherwise back the window's surface with an OpenGL texture.
  if (path == present::Path::surface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  if (path == present::Path::surface && !SDL_GetWindowSurface(s.window)) {
    std::cerr << "cannot draw in the window: " << SDL_GetError() << "\n";
    return false;
  }
  present::setpath(path);
  if (fit) fitframe(s.window);
  if (s.renderer) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_RenderSetLogicalSize(s.renderer, gamewidth, gameheight);
  }
  s.quit = false;
  s.minimised = s.hidden = false;
  s.focused = true;
  return true;
}

void shutdown() {
  State& s = st();
  soundreset();
  present::release();
  if (s.renderer) SDL_DestroyRenderer(s.renderer);
  if (s.window) SDL_DestroyWindow(s.window);
  s.renderer = nullptr;
  s.window = nullptr;
  SDL_Quit();
}

namespace {

std::optional<std::string> setdriver(const char* name) {
  std::optional<std::string> before;
  if (const char* value = std::getenv(name)) before = value;
  setenv(name, "dummy", 1);
  return before;
}

void putback(const char* name, const std::optional<std::string>& before) {
  if (before) setenv(name, before->c_str(), 1);
  else unsetenv(name);
}

}  // namespace

DummyDrivers::DummyDrivers() : video_(setdriver("SDL_VIDEODRIVER")), audio_(setdriver("SDL_AUDIODRIVER")) {}

DummyDrivers::~DummyDrivers() {
  putback("SDL_VIDEODRIVER", video_);
  putback("SDL_AUDIODRIVER", audio_);
}

bool headless() { return st().headless; }
SDL_Window* window() { return st().window; }
SDL_Renderer* renderer() { return st().renderer; }

void terminate() { st().quit = true; }
bool terminated() { return st().quit; }
void resetquit() { st().quit = false; }
bool drawready() { return !st().quit && (st().headless || (!st().minimised && !st().hidden)); }
bool active() { return st().headless || (st().focused && !st().minimised); }
void showcursor(bool show) { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

void setmousehandlers(MouseHandlers handlers) { st().mouse = std::move(handlers); }
void addeventhook(std::function<bool(const SDL_Event&)> hook) { st().hooks.push_back(std::move(hook)); }

// The window state is updated first, so a hook cannot hide a quit. Hooks run in the order they
// were added, and the first to return true keeps the event from later hooks and the mouse
// handlers.
void dispatchevent(const SDL_Event& e) {
  State& s = st();
  windowevent(e);
  for (auto& hook : s.hooks)
    if (hook(e)) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (s.mouse.move) s.mouse.move(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (s.mouse.down) {
        int b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 3;
        s.mouse.down(b);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (s.mouse.wheel) s.mouse.wheel(e.wheel.y * 120);
      break;
    default: break;
  }
}

void discardinput() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) SDL_FlushEvent(type);
}

void run(const std::vector<TDXTimer*>& timers) {
  auto handle = [](SDL_Event& e) {
    present::tobacksurface(e);
    dispatchevent(e);
  };
  while (!st().quit) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (st().quit) break;
    bool fired = false;
    for (TDXTimer* t : timers) {
      try {
        fired |= t->poll(nowms(), active());
      } catch (const std::exception& ex) {
        // An error ends the running tick only; the next tick goes on.
        reporterror(ex);
      }
      if (st().quit) break;
    }
    if (fired) continue;
    // Asleep until the next timer is due or an event comes: an idle screen
    // wakes the processor thirty times a second, not a thousand.
    uint64_t wait = 33;
    for (const TDXTimer* t : timers) wait = std::min(wait, t->waitms(nowms(), active()));
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::max<uint64_t>(wait, 1)))) handle(e);
  }
}

void setinstantsleep(bool instant) { st().instantsleep = instant; }

void releasefreememory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

void setvirtualclock(bool on) {
  st().virtualclock = on;
  st().virtualnow = 0;
}

void advanceclock(uint64_t ms) { st().virtualnow += ms; }

// SDL_PeepEvents does not gather events itself, hence the pump first. Only quit events leave the
// queue, and no hook sees them.
bool pollterminated() {
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT) > 0) windowevent(e);
  return st().quit;
}

namespace {

// Only window and quit events; clicks and keys wait for the next tick.
bool pumpwindowevents() {
  bool quit = pollterminated();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) windowevent(e);
  return quit;
}

}  // namespace

void setsleephook(std::function<void(int ms)> hook) { st().sleephook = std::move(hook); }

// The hook gets ms as passed, even when negative, before any time goes by. A virtual clock then
// jumps the whole pause at once.
void sleepms(int ms) {
  if (st().sleephook) st().sleephook(ms);
  uint64_t wait = static_cast<uint64_t>(ms < 0 ? 0 : ms);
  if (st().virtualclock) {
    advanceclock(wait);
    pumpwindowevents();
    return;
  }
  if (st().instantsleep) wait = 0;
  uint64_t end = nowms() + wait;
  // The body runs at least once, so a zero wait still pumps events. Slices of at most 5 ms keep
  // the window responsive: 12 ms sleeps about 5, 5 and 2, and a quit ends it early.
  do {
    if (pumpwindowevents()) return;
    uint64_t now = nowms();
    if (now >= end) break;
    SDL_Delay(static_cast<Uint32>(std::min<uint64_t>(end - now, 5)));
  } while (true);
}

}  // namespace app

FileError::FileError(std::string f, int l, std::string r)
    : std::runtime_error(
          (f.empty() ? std::string()
                     : files::shownpath(f) + (l > 0 ? ", line " + std::to_string(l) : std::string()) + ": ") +
          r),
      file(std::move(f)), line(l), reason(std::move(r)) {}

// Messages hold the game's single-byte text, such as a user name, or a
// path the user gave in UTF-8.
void reporterror(const std::exception& e) {
  const std::string shown = isutf8(e.what()) ? e.what() : cp1250toutf8(e.what());
  // A full disk under a redirected standard error fails one report; the
  // reports after it still go out.
  std::cerr.clear();
  std::cerr << "error: " << shown << "\n";
  if (!app::headless() && app::window()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", shown.c_str(), app::window());
  }
}
