#pragma once
// The application: one SDL window, the main loop and the two game timers.
// With SDL_VIDEODRIVER=dummy everything runs headless on the same code path.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace app {

// Milliseconds of a monotonic clock; tests replace the clock.
using Clock = std::function<uint64_t()>;
void setclock(Clock clock);  // an empty clock restores the real one
uint64_t nowms();

// A 33 ms game timer. It fires from the main loop at most once per elapsed
// interval and never catches up on missed intervals.
struct TDXTimer {
  bool Enabled = false;
  int Interval = 33;
  bool needsactive = false;  // the battle timer rests while the window is inactive
  std::function<void()> OnTimer;

  // Fires OnTimer when an interval has passed since the last firing (or since
  // the timer was seen enabled). Returns whether it fired.
  bool poll(uint64_t now, bool active);
  // Milliseconds until poll would fire (0: now); UINT64_MAX while it cannot,
  // being off or resting while the window is inactive.
  uint64_t waitms(uint64_t now, bool active) const;

 private:
  bool running_ = false;
  uint64_t last_ = 0;
};

// Creates the window (desktop full screen, or a window when VOIDFRONT_WINDOWED
// is set) and the renderer. False, said in one line, when SDL cannot start or
// finds no display while no video driver was asked for (SDL_VIDEODRIVER).
bool init(const char* title);

// The window's size on a display with that usable area: the game's 1024 x 768
// at the largest whole scale that fits, or shrunk with its shape kept.
constexpr int gamewidth = 1024, gameheight = 768;
struct Size {
  int width, height;
};
Size fitwindow(int usablewidth, int usableheight);
// The window's client on a display whose usable area (the work area a window
// manager grants) is given, framed by the manager's borders: the largest
// fitting size with the frame inside the area, centred in it.
struct Area {
  int x, y, width, height;
};
struct Placement {
  int x, y;
  Size size;
};
Placement placewindow(Area usable, int top, int left, int bottom, int right);
void shutdown();

// SDL's dummy video and audio drivers for the inits made while it lives (a
// headless run, a test); the environment it found is put back afterwards, so
// the next run in the same process chooses its own drivers.
class DummyDrivers {
 public:
  DummyDrivers();
  ~DummyDrivers();
  DummyDrivers(const DummyDrivers&) = delete;
  DummyDrivers& operator=(const DummyDrivers&) = delete;

 private:
  std::optional<std::string> video_, audio_;
};
bool headless();
SDL_Window* window();
SDL_Renderer* renderer();

// Runs until terminate(): events between ticks, then the timers in order.
void run(const std::vector<TDXTimer*>& timers);
void terminate();
bool terminated();
// A new run of the program in the same process (the headless runner): no
// quit pending from the last one.
void resetquit();
// For loops that run ticks themselves: takes in a quit request (a window's
// close, or SIGINT and SIGTERM, which SDL turns into one) and tells whether
// the program is to end.
bool pollterminated();

// True when the display can be drawn: false while minimised or ending.
bool drawready();
bool active();
void showcursor(bool show);

// Waits inside a tick. The window stays responsive and a quit request is
// honoured, but no timer fires and no mouse or key handler runs.
void sleepms(int ms);
// Tests see each pause before it passes, with the screen as it stands.
void setsleephook(std::function<void(int ms)> hook);
// Tests and the headless runner skip the waiting itself (events still pump).
void setinstantsleep(bool instant);
// Headless sessions of the whole program: nowms reads a virtual clock that
// only sleeps and advanceclock move, so pauses of the front end cost nothing
// and come out the same on every run. Off restores the real clock.
void setvirtualclock(bool on);
void advanceclock(uint64_t ms);

// Hands the free memory of the heap back to the system. A battle's pictures
// are large; once they are freed the allocator keeps their pages for reuse,
// so the menu (and every later, smaller battle) would hold the largest
// battle's memory for the rest of the run.
void releasefreememory();

// The form's mouse handlers, in back-surface coordinates.
struct MouseHandlers {
  std::function<void(int x, int y)> move;
  std::function<void(int button)> down;  // 1 left, 2 right, 3 middle
  std::function<void(int delta)> wheel;  // 120 per notch
};
void setmousehandlers(MouseHandlers handlers);

// Drops the clicks, wheel turns, keys and text still waiting to be handled
// (moves are kept: they give the mouse's position). The keys' held and
// pressed states the input polls read are not changed.
void discardinput();

// Hooks of other platform parts: events (text boxes) and presenting.
void addeventhook(std::function<bool(const SDL_Event&)> hook);
void dispatchevent(const SDL_Event& e);

}  // namespace app
