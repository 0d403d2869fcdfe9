/*
 * Drives the form through whole sessions by turning scripted input into SDL events and running one
 * timer tick per step. A caller constructs the runner, calls step with a script until the run has
 * ended or the program is asked to quit, and may read the state between steps. The global form
 * pointer, the mouse handlers, the key source and the clock mode belong to the process, not to the
 * runner, so the constructor sets them up and the destructor takes them back.
 */
#include "app/programrunner.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "battle/lod.h"
#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/gamemath.h"
#include "platform/input.h"

namespace {

std::string fleetlist(const FleetState& f, int side) {
  std::string out;
  for (int i = 1; i <= f.fleetcount[side] && i <= 9; ++i)
    out += (out.empty() ? "" : ",") + std::to_string(f.fleettypes[side][i]);
  return out.empty() ? "none" : out;
}

// Searches input::virtualkey backwards, since SDL events carry scancodes while scripts hold
// virtual keys; the lowest matching scancode wins.
SDL_Scancode scancodeof(int key) {
  for (int sc = 1; sc < SDL_NUM_SCANCODES; ++sc)
    if (input::virtualkey(sc) == key) return static_cast<SDL_Scancode>(sc);
  return SDL_SCANCODE_UNKNOWN;
}

// Text events carry one character each: an event holds at most 31 bytes.
void typetext(const std::string& utf8) {
  for (size_t i = 0; i < utf8.size();) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so C3 A9 gives n = 2 and travels as
    // one event.
    size_t n = 1;
    while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data() + i, std::min<size_t>(n, sizeof e.text.text - 1));
    app::dispatchevent(e);
    i += n;
  }
}

void moveto(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  app::dispatchevent(e);
}

}  // namespace

ProgramRunner::ProgramRunner(const ProgramOptions& o) {
  app::setvirtualclock(!o.live);
  app::resetquit();
  form_ = new TForm1;
  Form1 = form_;
  TForm1* f = form_;
  app::setmousehandlers({[f](int x, int y) { f->DrawMouseMove(x, y); }, [f](int b) { f->DrawMouseDown(b); },
                         [f](int d) { f->DrawMouseWheel(d); }});
  try {
    form_->loadformresources();
    form_->FormCreate();
    // Seeding after FormCreate makes the first tick's random numbers independent of how many the
    // start-up drew.
    RandSeed(o.seed);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the process-wide settings are
    // undone here.
    app::setmousehandlers({});
    app::setvirtualclock(false);
    delete form_;
    Form1 = nullptr;
    throw;
  }
}

ProgramRunner::~ProgramRunner() {
  // The quit that ended this run is not the next run's.
  app::resetquit();
  // The source set by step refers to the caller's script, which may not outlive this runner.
  input::setkeysource(nullptr);
  app::setmousehandlers({});
  app::setvirtualclock(false);
  editfocus(nullptr);
  freeships(*form_);
  delete form_;
  Form1 = nullptr;
}

void ProgramRunner::deliver(const InputEvent& ev) {
  SDL_Event e{};
  switch (ev.kind) {
    case InputEvent::press:
      e.type = SDL_KEYDOWN;
      e.key.keysym.scancode = scancodeof(ev.key);
      app::dispatchevent(e);
      break;
    case InputEvent::typed: typetext(ev.text); break;
    case InputEvent::move: moveto(ev.x, ev.y); break;
    case InputEvent::click:
      // The button handler receives no position, so the pointer has to arrive first.
      moveto(ev.x, ev.y);
      e.type = SDL_MOUSEBUTTONDOWN;
      e.button.button = ev.right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
      e.button.x = ev.x;
      e.button.y = ev.y;
      app::dispatchevent(e);
      break;
    case InputEvent::wheel:
      e.type = SDL_MOUSEWHEEL;
      // A wheel event keeps its notches in x.
      e.wheel.y = ev.x;
      app::dispatchevent(e);
      break;
  }
}

void ProgramRunner::step(const KeyScript& keys) {
  ++tick_;
  const int t = tick_;
  for (const InputEvent& e : keys.eventsat(t)) deliver(e);
  input::setkeysource([&keys, t](int key) { return keys.down(t, key); });
  // Read before the tick, which may itself change the state; a quit counts as the credits' end
  // only if they were up beforehand.
  const bool credits = form_->menutimer.Enabled && form_->menustate == 4;
  try {
    if (form_->menutimer.Enabled) form_->menutimerTimer();
    else if (form_->Timer.Enabled) form_->TimerTimer();
  } catch (const std::exception& e) {
    reporterror(e);
  }
  creditsended_ = credits && app::terminated();
  app::advanceclock(33);
}

bool ProgramRunner::ended() const {
  return creditsended_ || (!form_->menutimer.Enabled && !form_->Timer.Enabled);
}

std::string ProgramRunner::state() const {
  const TForm1& f = *form_;
  std::string out = "tick " + std::to_string(tick_) + "\n";
  out += "menu state " + std::to_string(f.menustate) + " user \"" + cp1250toutf8(UserEdit.Text) + "\" prestige " +
         std::to_string(f.prestige) + " fleet1 " + fleetlist(f, 1) + " fleet2 " + fleetlist(f, 2) + "\n";
  // As this asks for battle lines only while the timer runs, battlestate's page lines never appear
  // here.
  if (f.Timer.Enabled) out += battlestate(f);
  return out;
}
