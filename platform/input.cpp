/*
 * Turns the keyboard, or a source put in its place, into a snapshot of keys and input states that
 * stays fixed between polls. An event watch notes presses as SDL queues them; inputupdate merges
 * these with the keys still held, then derives the states through the battle's key table.
 * inputstate and keydown only read the result, so they show nothing new until the next
 * inputupdate.
 */
#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace input {
namespace {

// The arrays use three different numberings: down goes by virtual key, states by input state and
// pressed by SDL scancode.
struct Keys {
  std::array<bool, vk::count> down{};
  std::array<bool, statecount> states{};
  // Scancodes that went down since the last poll: a tap shorter than a tick
  // is gone from the held state by the time the tick reads it.
  std::array<bool, SDL_NUM_SCANCODES> pressed{};
  KeySource source;
};

Keys& keys() {
  static Keys k;
  return k;
}

// Scancodes of each virtual key; both sides of SHIFT, CTRL and ALT count.
const std::vector<SDL_Scancode>& scancodes(int key) {
  // Built once, on the first call. A key without an entry keeps an empty list and so never reads
  // as down from the keyboard.
  static const std::array<std::vector<SDL_Scancode>, vk::count> table = [] {
    std::array<std::vector<SDL_Scancode>, vk::count> t;
    auto set = [&](int k, std::initializer_list<SDL_Scancode> s) { t[k] = s; };
    set(vk::BACK, {SDL_SCANCODE_BACKSPACE});
    set(vk::TAB, {SDL_SCANCODE_TAB});
    set(vk::RETURN, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER});
    set(vk::SHIFT, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT});
    set(vk::CONTROL, {SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL});
    set(vk::MENU, {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT});
    set(vk::ESCAPE, {SDL_SCANCODE_ESCAPE});
    set(vk::SPACE, {SDL_SCANCODE_SPACE});
    set(vk::PRIOR, {SDL_SCANCODE_PAGEUP});
    set(vk::NEXT, {SDL_SCANCODE_PAGEDOWN});
    set(vk::END, {SDL_SCANCODE_END});
    set(vk::HOME, {SDL_SCANCODE_HOME});
    set(vk::LEFT, {SDL_SCANCODE_LEFT});
    set(vk::UP, {SDL_SCANCODE_UP});
    set(vk::RIGHT, {SDL_SCANCODE_RIGHT});
    set(vk::DOWN, {SDL_SCANCODE_DOWN});
    set(vk::INSERT, {SDL_SCANCODE_INSERT});
    set(vk::DEL, {SDL_SCANCODE_DELETE});
    set(vk::digit(0), {SDL_SCANCODE_0});
    // SDL numbers the digit row 1 to 9 and then 0, so 0 is set on its own and the others count up
    // from SDL_SCANCODE_1. The keypad follows the same order.
    for (int d = 1; d <= 9; ++d) set(vk::digit(d), {SDL_Scancode(SDL_SCANCODE_1 + d - 1)});
    for (char c = 'A'; c <= 'Z'; ++c) set(vk::letter(c), {SDL_Scancode(SDL_SCANCODE_A + (c - 'A'))});
    // Keypad keys by position, whatever the Num Lock state.
    set(vk::numpad(0), {SDL_SCANCODE_KP_0});
    for (int d = 1; d <= 9; ++d) set(vk::numpad(d), {SDL_Scancode(SDL_SCANCODE_KP_1 + d - 1)});
    set(vk::MULTIPLY, {SDL_SCANCODE_KP_MULTIPLY});
    set(vk::ADD, {SDL_SCANCODE_KP_PLUS});
    set(vk::SUBTRACT, {SDL_SCANCODE_KP_MINUS});
    set(vk::DECIMAL, {SDL_SCANCODE_KP_PERIOD});
    set(vk::DIVIDE, {SDL_SCANCODE_KP_DIVIDE});
    for (int n = 1; n <= 12; ++n) set(vk::f(n), {SDL_Scancode(SDL_SCANCODE_F1 + n - 1)});
    return t;
  }();
  // The mask keeps the index inside the table and works because count is a power of two; key 264
  // would read the entry of key 8.
  return table[key & (vk::count - 1)];
}

// The battle's key table: the key of each input state.
constexpr std::array<int, statecount> statekeys = {
    vk::numpad(8), vk::numpad(2), vk::numpad(4), vk::numpad(6), vk::numpad(5),  // 0-4 helm
    vk::letter('X'), vk::letter('C'), vk::SPACE, vk::letter('H'),               // 5-8 fire, tractor
    vk::numpad(7), vk::numpad(9),                                               // 9-10 hard turns
    vk::SHIFT, vk::letter('S'), vk::letter('A'), vk::letter('N'),               // 11-14
    vk::letter('Q'), vk::letter('U'), vk::numpad(3), vk::numpad(1),             // 15-18
    vk::numpad(0), vk::DECIMAL,                                                 // 19-20
    vk::UP, vk::RIGHT, vk::LEFT, vk::DOWN,                                      // 21-24 shields
    vk::TAB, vk::letter('T'), vk::RETURN, vk::letter('K'), vk::ESCAPE,          // 25-29
    vk::letter('V'), vk::f(7), vk::f(6), vk::f(5), vk::f(1), vk::f(2),          // 30-35
};

// Called by SDL as each event is queued, so it also sees the presses that
// arrive in the poll's own pump.
int watchkeys(void*, SDL_Event* e) {
  // Auto-repeats are left out: one queued just before the release would make the key read as down
  // for one poll too many.
  if (e->type == SDL_KEYDOWN && !e->key.repeat) {
    SDL_Scancode sc = e->key.keysym.scancode;
    if (sc >= 0 && sc < SDL_NUM_SCANCODES) keys().pressed[sc] = true;
  }
  return 0;
}

}  // namespace

const int* assignment(int state, int* count) {
  if (state < 0 || state >= statecount) {
    *count = 0;
    return nullptr;
  }
  *count = 1;
  return &statekeys[state];
}

void listen() {
  // Presses noted before this call are forgotten, so they cannot show up as taps in the next poll.
  keys().pressed.fill(false);
  SDL_DelEventWatch(watchkeys, nullptr);  // SDL_Quit may or may not have dropped it
  SDL_AddEventWatch(watchkeys, nullptr);
}

void inputupdate() {
  Keys& k = keys();
  const Uint8* board = nullptr;
  int n = 0;
  if (!k.source) {
    // The pump comes first: it brings the keyboard state up to date and runs watchkeys for the
    // events it queues, so both are current when the loop below reads them.
    SDL_PumpEvents();
    board = SDL_GetKeyboardState(&n);
  }
  for (int key = 0; key < vk::count; ++key) {
    bool down = false;
    if (k.source) {
      // A replacement source is asked for every key code from 0 to 255 in each poll, and the noted
      // presses play no part.
      down = k.source(key);
    } else if (board) {
      // One scancode held or noted is enough. If SPACE goes down and up between two polls, board
      // is 0 but pressed is true: the key reads as down now and as up in the next poll.
      for (SDL_Scancode sc : scancodes(key))
        if ((sc < n && board[sc]) || k.pressed[sc]) down = true;
    }
    k.down[key] = down;
  }
  // Cleared only after all keys are read, so a tap counts for exactly one poll. This also runs
  // with a replacement source, so old presses do not surface when the keyboard takes over again.
  k.pressed.fill(false);
  for (int s = 0; s < statecount; ++s) k.states[s] = k.down[statekeys[s]];
}

bool inputstate(int state) { return state >= 0 && state < statecount && keys().states[state]; }
bool keydown(int key) { return key >= 0 && key < vk::count && keys().down[key]; }
int virtualkey(int scancode) {
  // The search starts at 1 because 0 is the answer for no key; the lowest matching code wins.
  for (int key = 1; key < vk::count; ++key)
    for (SDL_Scancode sc : scancodes(key))
      if (sc == scancode) return key;
  return 0;
}

int keyfromname(const std::string& raw) {
  std::string n;
  // Only a to z are raised, by plain arithmetic, so the result does not depend on the locale.
  for (char c : raw) n += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  static const struct {
    const char* name;
    int key;
  } named[] = {{"BACKSPACE", vk::BACK}, {"TAB", vk::TAB},       {"RETURN", vk::RETURN}, {"ENTER", vk::RETURN},
               {"SHIFT", vk::SHIFT},    {"CTRL", vk::CONTROL}, {"ALT", vk::MENU},      {"ESCAPE", vk::ESCAPE},
               {"ESC", vk::ESCAPE},     {"SPACE", vk::SPACE},  {"PAGEUP", vk::PRIOR},  {"PAGEDOWN", vk::NEXT},
               {"END", vk::END},        {"HOME", vk::HOME},    {"LEFT", vk::LEFT},     {"UP", vk::UP},
               {"RIGHT", vk::RIGHT},    {"DOWN", vk::DOWN},    {"INSERT", vk::INSERT}, {"DELETE", vk::DEL},
               {"DECIMAL", vk::DECIMAL}};
  for (const auto& k : named)
    if (n == k.name) return k.key;
  if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') return vk::letter(n[0]);
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return vk::digit(n[0] - '0');
  if (n.size() == 7 && n.rfind("NUMPAD", 0) == 0 && n[6] >= '0' && n[6] <= '9') return vk::numpad(n[6] - '0');
  // A lone "F" has already returned as the letter key. "F12" gives 12 and passes the range test,
  // while "F13" falls through to -1.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F') {
    int f = std::atoi(n.c_str() + 1);
    if (f >= 1 && f <= 12) return vk::f(f);
  }
  return -1;
}

// The snapshot is left as it is; the new source is first asked in the next inputupdate.
void setkeysource(KeySource source) { keys().source = std::move(source); }

}  // namespace input
