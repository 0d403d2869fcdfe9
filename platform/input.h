#pragma once
// Keyboard input: 36 input states fed through an assignment table, and direct
// reads of single keys. Keys are physical keys; the codes are the game's
// virtual-key numbers. The key source can be replaced by a script.
#include <cstdint>
#include <functional>
#include <string>

namespace vk {
constexpr int BACK = 0x08, TAB = 0x09, RETURN = 0x0D, SHIFT = 0x10, CONTROL = 0x11, MENU = 0x12;
constexpr int ESCAPE = 0x1B, SPACE = 0x20, PRIOR = 0x21, NEXT = 0x22, END = 0x23, HOME = 0x24;
constexpr int LEFT = 0x25, UP = 0x26, RIGHT = 0x27, DOWN = 0x28, INSERT = 0x2D, DEL = 0x2E;
constexpr int NUMPAD0 = 0x60, MULTIPLY = 0x6A, ADD = 0x6B, SUBTRACT = 0x6D, DECIMAL = 0x6E, DIVIDE = 0x6F;
constexpr int F1 = 0x70;
constexpr int digit(int d) { return 0x30 + d; }       // '0'..'9'
constexpr int letter(char c) { return c - 'A' + 0x41; }  // 'A'..'Z'
constexpr int numpad(int d) { return NUMPAD0 + d; }
constexpr int f(int n) { return F1 + n - 1; }
constexpr int count = 256;
}  // namespace vk

namespace input {

constexpr int statecount = 36;
// Input states the game reads by name.
constexpr int keyfirebeams = 7;
constexpr int keyquit = 15;
constexpr int keyaccept = 27;
constexpr int keycancel = 29;

// The keys each input state listens to (the battle's key table).
const int* assignment(int state, int* count);

// Starts watching key presses; needed again after each SDL_Init.
void listen();
// Polls the key source into the states and the direct keys. A key that went
// down since the last poll reads as down in this one even if already released.
void inputupdate();
bool inputstate(int state);  // of the last poll
bool keydown(int key);       // one key of the last poll
// The virtual key of an SDL scancode, 0 when it has none.
int virtualkey(int scancode);

// The key of a name such as "SPACE", "NUMPAD8", "F5", "A" or "7" (case does
// not matter), or -1 for an unknown name.
int keyfromname(const std::string& name);

// A replacement key source: true when the key is held. Empty = the keyboard.
using KeySource = std::function<bool(int key)>;
void setkeysource(KeySource source);

}  // namespace input
