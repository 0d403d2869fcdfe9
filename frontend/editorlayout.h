#pragma once
// The battle editor's screen at the 1024 x 768 menu display: its buttons as
// one table, the texts its status line shows, and the hit test every box uses.
#include <string>

#include "platform/gamemath.h"

// Hit boxes of the front end exclude their edges: 1..128 holds 2 to 127.
inline bool within(int v, int low, int high) { return low < v && v < high; }

// A button: its plain and lit ImageListPomObr items, drawn at (x, y), and its
// box. A few lit pictures light up in a box a pixel narrower than the click's.
struct EditorButton {
  int plain, lit;
  int x, y;
  int left, right, top, bottom;
  int litright;
};

namespace editorbutton {
enum : int { add, target, remove, autotarget, reset, start, exit, effects, sounds, prev, next, save, stats, count };
}
extern const EditorButton editorbuttons[editorbutton::count];

// The mouse is in the button's box (the lit box when lit is true).
bool inbutton(int button, int mousex, int mousey, bool lit = false);
// Draws the button's lit picture from the editor's ImageListPomObr.
class TDXImageList;
void drawlit(TDXImageList& pomobr, int button);

// The editor's own colours.
constexpr TColor editorblue = rgbcolor(81, 168, 255);
constexpr TColor paneltext = rgbcolor(80, 80, 170);
constexpr TColor refusalred = rgbcolor(255, 0, 0);

// The status lines that refuse a request; the panel shows them in red.
// Windows-1250 bytes, as the canvas draws them.
namespace refusal {
const std::string& battleprestige();  // the loaded battle costs too much
const std::string& shipprestige();    // the ship costs too much
const std::string& secondbase();
const std::string& specialships();
const std::string& requiredprestige();  // the second line of the two prestige refusals
const std::string& battlename();        // SAVE refuses the typed name
const std::string& battlefile();        // the selected battle file is refused
}  // namespace refusal
bool isrefusal(const std::string& line1);
