#pragma once
// The form's text boxes. They are drawn over the presented frame, never into
// the back surface.
#include <functional>
#include <string>

#include "platform/gamemath.h"

struct TEdit {
  int Left = 0, Top = 0, Width = 120, Height = 20;
  bool Visible = false;
  std::string Text;  // Windows-1250 bytes
  TColor FontColor = 0;
  int MaxLength = 0;       // 0: no limit
  char PasswordChar = 0;   // 0: the text is shown
  std::function<void(int key)> OnKeyDown;  // virtual-key code of each key typed
};

// The three boxes of the form.
extern TEdit UserEdit;
extern TEdit PasswordEdit;
extern TEdit Edit1;
void editfocus(TEdit* box);  // nullptr: no box has the focus
TEdit* editfocused();
