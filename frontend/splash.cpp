// The opening splash and the closing credits. Each runs to its end inside one
// menu tick, polling the keys between its sleeps; the sleeps keep the window
// responsive and a closed window ends the program.
#include <string>

#include "app/form.h"
#include "frontend/creators.h"
#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace {

// Reads key states that input::inputupdate has already refreshed, so both screens call inputupdate
// just before it. Without that call a key pressed during a sleep would not be seen.
bool skipkey() {
  return input::inputstate(input::keyfirebeams) || input::inputstate(input::keyaccept) ||
         input::inputstate(input::keycancel);
}

void hideboxes() { UserEdit.Visible = PasswordEdit.Visible = Edit1.Visible = false; }

// Two eyes as ellipse boxes: left, top, right, bottom of each.
struct Eyes {
  // First index is the eye, second the edge, in the order canvasellipse takes its arguments.
  int box[2][4];
};
// Eight pixels below the centred pair: top 336 against 328.
constexpr Eyes lowered{{{506, 336, 518, 348}, {546, 336, 558, 348}}};
constexpr Eyes centred{{{506, 328, 518, 340}, {544, 328, 556, 340}}};
constexpr Eyes lookleft{{{498, 328, 510, 340}, {538, 328, 550, 340}}};
constexpr Eyes lookright{{{514, 328, 526, 340}, {554, 328, 566, 340}}};

// Bits that a frame joins with |, so one frame can show several parts: maker | software | logo is
// 4 + 8 + 16 = 28. The enum stays unscoped so that such a sum fits the unsigned content field.
enum SplashContent : unsigned {
  oo = 1,         // "OO" at (490, 300)
  shut = 2,       // the eyes shut: two lines
  maker = 4,      // the maker's name at (396, 300)
  software = 8,   // the spaced line under it
  logo = 16,      // the maker's logo picture
  presents = 32,  // "PRESENTS"
  title = 64,     // the title picture
};

struct SplashFrame {
  // False draws over what the surface already holds; true blacks it first, which is needed
  // wherever something from the frame before has to vanish, such as moved eyes.
  bool cleared;
  unsigned content;
  // Null for a frame without open eyes.
  const Eyes* eyes;
  int hold;  // polls of 10 ms
};

// Played from first to last. The holds add up to 1980, and each frame makes one poll more than its
// hold, so an unskipped run lasts at least 1996 polls of 10 ms, about 20 seconds. The two shut
// frames, at 11 polls each, are the blinks.
const SplashFrame splashframes[16] = {
    {true, 0, nullptr, 100},
    {false, oo, nullptr, 100},
    {false, oo, &lowered, 100},
    {true, oo, &centred, 100},
    {true, shut, nullptr, 10},
    {true, oo, &centred, 80},
    {true, shut, nullptr, 10},
    {true, oo, &centred, 100},
    {true, oo, &lookleft, 60},
    {true, oo, &lookright, 60},
    {true, oo, &centred, 100},
    {true, maker, &centred, 60},
    {true, maker | software, &centred, 100},
    {true, maker | software | logo, &centred, 400},
    {true, presents, nullptr, 200},
    {true, title, nullptr, 400},
};

// Changes the size and face of the shared canvas font and leaves them changed. The colour is the
// one splashscreen set before the first frame.
void splashtext(int x, int y, int size, const char* face, const char* text) {
  TCanvas& c = surfacecanvas();
  c.Font.Size = size;
  c.Font.Name = face;
  canvastextout(x, y, text);
}

// Text, eyes and lines go through the canvas, which is released before the sprites are drawn; the
// flip comes last, so a frame appears complete.
void drawsplashframe(const SplashFrame& f, PictureLists& lists) {
  if (f.cleared) surfacefill(0);
  TCanvas& c = surfacecanvas();
  if (f.content & oo) splashtext(490, 300, 40, "TimesNewRoman", "OO");
  if (f.content & maker) splashtext(396, 300, 40, "TimesNewRoman", "HollowfeN");
  if (f.content & software) splashtext(400, 350, 11, "TimesNewRoman", "s     o     f     t     w     a     r     e");
  if (f.content & presents) splashtext(420, 300, 40, "haettenschweiler", "PRESENTS");
  // Thicker strokes for the eyes and the shut lines only. The pen is shared, so its width goes
  // back to 1 below.
  c.Pen.Width = 2;
  if (f.eyes)
    for (const auto& b : f.eyes->box) canvasellipse(b[0], b[1], b[2], b[3]);
  if (f.content & shut) {
    canvasmoveto(490, 330);
    canvaslineto(525, 330);
    canvasmoveto(532, 330);
    canvaslineto(567, 330);
  }
  c.Pen.Width = 1;
  canvasrelease();
  if (f.content & logo) spritedraw(imageitem(lists.ImageListPanel, panelitem::logo), 385, 410, 0);
  if (f.content & title) spritedraw(imageitem(lists.ImageListPanel, panelitem::title), 113, 200, 0);
  pageflip();
}

// The credits' lines: offset from the scrolling top, x, font size, text
// (UTF-8 here, drawn in the game's single-byte text).
struct CreditLine {
  // A line's y is the scrolling top plus its offset: with top at 399, offset 80 lands at 479.
  int offset, x, size;
  const char* text;
};

// The gap between offsets 153 and 270 is where drawcredits puts the two programmers, at 190 and
// 213. A line added there would overlap them.
const CreditLine creditlines[] = {
    {0, 450, 40, "CREDITS"},
    {80, 385, 25, "QUORVANE : TOLVENNA 2.5"},
    {130, 443, 15, "Hollowfen software team"},
    {153, 409, 15, "Programming, Graphics, Design etc."},
    {270, 480, 15, "Betatesters :"},
    {295, 446, 15, "Ondra Vlk"},
    {317, 424, 15, "Marek Jasan"},
    {339, 487, 15, "Pavel"},
    {361, 422, 15, "Tomáš Kroupa"},
    {383, 442, 15, "Jiří Bláha"},
    {405, 452, 15, "Lukáš R."},
    {460, 460, 15, "QN2.5 Betatesters :"},
    {485, 500, 15, "Kuba"},
    {507, 485, 15, "Petr M."},
    {529, 498, 15, "Radek"},
    {551, 486, 15, "Honza K."},
    {573, 480, 15, "Martin S."},
    {595, 505, 15, "Ivo"},
    {617, 498, 15, "Aleš"},
    {639, 498, 15, "Filip"},
    {661, 482, 15, "Michal B."},
    {683, 478, 15, "Vojta H."},
    {750, 475, 15, "Special thanks :"},
    {790, 424, 15, "Karel Novotný"},
    {810, 385, 15, "Za první verzi ikon a mnoho nápadů"},
    {840, 450, 15, "Eva Malá"},
    {860, 440, 15, "Za trpělivost"},
    {900, 439, 15, "Adam Černý"},
    {920, 378, 15, "Za testování na pomalých počítačích"},
    {960, 422, 15, "Klub Orbita"},
    {980, 280, 15, "Za půjčení místa a techniky na všechna setkání testerů a hráčů"},
    {1020, 450, 15, "Dan Bílek"},
    {1040, 365, 15, "Za hudbu, která se nakonec do hry nevešla"},
    {1080, 458, 15, "Rodiče"},
    {1100, 415, 15, "Za to, že to vydrželi"},
    {1140, 470, 15, "Všem lidem okolo"},
    {1160, 387, 15, "Za připomínky, rady a jakoukoliv jinou pomoc"},
    {1200, 500, 15, "A vám"},
    {1220, 388, 15, "Za hraní této hry a přečtení tohoto textu :-)"},
    {1300, 455, 15, "hollowfen@example.org"},
    {1325, 435, 15, "www.example.org/hollowfen"},
};

// The two programmers' lines keep their own x; creditsorder decides which
// stands first.
const CreditLine programmers[2] = {{0, 417, 15, "Vít Hollý"}, {0, 449, 15, "Jan Fen"}};

// Draws the whole list for one position of the scroll, lines outside the screen included. Face and
// colour come from creditsscreen; only the size changes from line to line.
void drawcredits(int top, uint8_t creditsorder) {
  TCanvas& c = surfacecanvas();
  // The offset is passed apart from the line because the programmers' own offset field is just 0,
  // their place being chosen below.
  auto draw = [&c, top](const CreditLine& l, int offset) {
    c.Font.Size = l.size;
    canvastextout(l.x, top + offset, utf8tocp1250(l.text));
  };
  for (const CreditLine& l : creditlines) draw(l, l.offset);
  // A creditsorder of 1 puts the first entry on top; any other value swaps the two.
  draw(programmers[0], creditsorder == 1 ? 190 : 213);
  draw(programmers[1], creditsorder == 1 ? 213 : 190);
}

}  // namespace

// Returns false, with menustate untouched, when the window is minimised, hidden or closing, either
// at the start or during a hold. True means the splash ran out or was skipped, and menustate is
// then 2.
bool TForm1::splashscreen() {
  app::showcursor(false);
  if (!app::drawready()) return false;
  hideboxes();
  TCanvas& c = surfacecanvas();
  c.Font.Color = c.Pen.Color = rgbcolor(168, 0, 168);
  c.Brush.Color = 0;
  c.Font.Size = 40;
  c.Font.Name = "TimesNewRoman";
  for (const SplashFrame& f : splashframes) {
    drawsplashframe(f, *this);
    bool skipped = false;
    int count = 0;
    // The count is raised before it is compared, so a hold of 10 gives 11 sleeps. Drawability is
    // tested on every poll because sleepms returns early on a quit request without reporting it.
    do {
      if (!app::drawready()) return false;
      app::sleepms(10);
      ++count;
      input::inputupdate();
      skipped = skipkey();
    } while (count <= f.hold && !skipped);
    if (skipped) {
      menustate = 2;
      break;
    }
  }
  // sleepms takes in window and quit events only, so keys and clicks made during this pause stay
  // queued. That is why forgetinput follows the pause.
  app::sleepms(200);
  menustate = 2;
  forgetinput();
  app::showcursor(true);
  surfacefill(0);
  return true;
}

// False means the credits never started: nothing is deleted and the program goes on. Once started,
// every way out of the loop is a break, so the clean-up and terminate below also run after a skip
// or a closed window.
bool TForm1::creditsscreen() {
  app::showcursor(false);
  if (!app::drawready()) return false;
  hideboxes();
  TCanvas& c = surfacecanvas();
  c.Font.Color = rgbcolor(0, 160, 255);
  c.Brush.Color = 0;
  c.Font.Name = "haettenschweiler";
  // One pixel up every 30 ms. The last frame has top at -1101, which makes 1501 frames or some 45
  // seconds; the line at offset 1325 has then risen to y 224.
  for (int top = 399;; --top) {
    app::sleepms(30);
    // A closed window ends the credits at once, as a skip key would.
    if (app::terminated()) break;
    surfacefill(0);
    drawcredits(top, creditsorder);
    canvasrelease();
    pageflip();
    input::inputupdate();
    if (top < -1100 || skipkey()) break;
  }
  // The name check runs before playerfile, which raises FileError for an empty name. The player's
  // settings, prestige and statistics go; the profile with the password is not among these files.
  if (creatorloggedin == 1 && iscreatorname(creatoraccounts(), playername))
    for (const char* file : {"prestige.dat", "prestigetemp.dat", "settings.dat", "stats.dat"})
      files::deletefile(playerfile(playername, file));
  app::terminate();
  return true;
}
