#pragma once
// The form's text boxes. They are drawn over the presented frame, never into
// the back surface.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/gamemath.h"

union SDL_Event;
struct SDL_Renderer;

struct TEdit {
  int Left = 0, Top = 0, Width = 120, Height = 20;
  bool Visible = false;
  std::string Text;  // Windows-1250 bytes
  TColor FontColor = 0;
  int MaxLength = 0;       // 0: no limit
  char PasswordChar = 0;   // 0: the text is shown
  std::function<void(int key)> OnKeyDown;  // virtual-key code of each key typed
  TColor Color = 16777215;  // the box's background
  std::string FontName = "default";
  int FontSize = 8;         // points; negative: pixels high
  bool LowerCase = false;   // typed letters become lower case
  int SelStart = 0;         // the caret, in characters from the start
  // A prompt the box holds until the player edits it: the first key typed or
  // deleted replaces it whole, so the length limit does not lock it in.
  std::string Prompt;
};

// The three boxes of the form.
extern TEdit UserEdit;
extern TEdit PasswordEdit;
extern TEdit Edit1;
void editfocus(TEdit* box);  // nullptr: no box has the focus
TEdit* editfocused();

// Mouse, key and text events for the boxes; true when a box took the event.
// Installed as an application event hook.
bool editevent(const SDL_Event& e);
// Draws the visible boxes onto the window's copy of the frame (pageflip).
void editdraw(SDL_Renderer* renderer);
// The same, onto a copy of the back surface (RGB 565, width per row).
void editdrawonto(uint16_t* pixels, int width, int height);
