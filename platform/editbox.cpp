/*
 * Runs the text boxes: events change a box's text, caret and focus, and drawing derives everything
 * else, scroll included, afresh from those fields. One shared pointer holds the focus, and keys
 * and typed text go to that box only while it is visible. Text is kept as Windows-1250, one byte
 * per character, so caret positions are plain byte indexes.
 */
#include "platform/editbox.h"

#include <SDL.h>

#include <algorithm>

#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/fonts.h"
#include "platform/input.h"

TEdit UserEdit;
TEdit PasswordEdit;
TEdit Edit1;

namespace {

constexpr int margin = 3;  // between the box's edge and its text

TEdit* focused = nullptr;
// The initialiser exists for its side effect, registering editevent as a hook; the comma
// expression merely supplies a value to store.
const bool hooked = (app::addeventhook(editevent), true);

// Clicks and drawing reach a box only through this list.
TEdit* const boxes[] = {&UserEdit, &PasswordEdit, &Edit1};

TFont boxfont(const TEdit& b) {
  TFont f;
  f.Name = b.FontName;
  f.Size = b.FontSize;
  f.Color = b.FontColor;
  return f;
}

// The mask has one character per byte of Text, so an index into the shown string is also valid in
// Text.
std::string shown(const TEdit& b) {
  return b.PasswordChar ? std::string(b.Text.size(), b.PasswordChar) : b.Text;
}

// Text can shrink without SelStart moving, so the position is clamped at each use.
int caretof(const TEdit& b) { return std::clamp(b.SelStart, 0, static_cast<int>(b.Text.size())); }

// Pixels from the text's start to the caret, and the scroll that keeps the
// caret inside the box.
int caretpixels(const TEdit& b) { return textwidth(boxfont(b), shown(b).substr(0, caretof(b))); }
// With Width 100 there are 93 pixels for the text before the caret; a caret at 120 scrolls it by
// 27.
int scrollof(const TEdit& b) { return std::max(0, caretpixels(b) - (b.Width - 2 * margin - 1)); }

TEdit* active() { return focused && focused->Visible ? focused : nullptr; }

void click(TEdit& b, int x) {
  editfocus(&b);
  std::string s = shown(b);
  // Every prefix is measured and the nearest width wins, the shorter on a tie. Widths 0, 8 and 16
  // with target 11 put the caret at 1. The old caret's scroll must be read before SelStart
  // changes.
  int target = x - b.Left - margin + scrollof(b), best = 0, bestdist = 1 << 30;
  for (int n = 0; n <= static_cast<int>(s.size()); ++n) {
    int d = std::abs(textwidth(boxfont(b), s.substr(0, n)) - target);
    if (d < bestdist) bestdist = d, best = n;
  }
  b.SelStart = best;
}

// The prompt gives way to the first edit. Returns whether it did.
bool leaveprompt(TEdit& b) {
  if (b.Prompt.empty() || b.Text != b.Prompt) return false;
  b.Text.clear();
  b.SelStart = 0;
  return true;
}

void type(TEdit& b, const std::string& utf8) {
  leaveprompt(b);
  for (char ch : utf8tocp1250(utf8)) {
    // A MaxLength of 0 or less sets no limit; otherwise the excess characters are dropped.
    if (b.MaxLength > 0 && static_cast<int>(b.Text.size()) >= b.MaxLength) break;
    if (b.LowerCase) ch = static_cast<char>(cp1250lower(static_cast<uint8_t>(ch)));
    int at = caretof(b);
    b.Text.insert(b.Text.begin() + at, ch);
    b.SelStart = at + 1;
  }
}

void key(TEdit& b, int vkey) {
  // On a prompt either key clears the whole text and does nothing more. Arrow keys leave it
  // standing.
  if ((vkey == vk::BACK || vkey == vk::DEL) && leaveprompt(b)) return;
  int at = caretof(b), n = static_cast<int>(b.Text.size());
  switch (vkey) {
    case vk::BACK:
      if (at > 0) b.Text.erase(at - 1, 1), b.SelStart = at - 1;
      break;
    case vk::DEL:
      if (at < n) b.Text.erase(at, 1);
      break;
    case vk::HOME: b.SelStart = 0; break;
    case vk::END: b.SelStart = n; break;
    case vk::LEFT: b.SelStart = std::max(0, at - 1); break;
    case vk::RIGHT: b.SelStart = std::min(n, at + 1); break;
    default: break;
  }
}

void fillrect(SDL_Renderer* r, int x, int y, int w, int h, TColor c) {
  SDL_SetRenderDrawColor(r, colorred(c), colorgreen(c), colorblue(c), 255);
  SDL_Rect rc{x, y, w, h};
  SDL_RenderFillRect(r, &rc);
}

void drawbox(SDL_Renderer* r, const TEdit& b, bool hasfocus) {
  fillrect(r, b.Left, b.Top, b.Width, b.Height, b.Color);
  SDL_Rect inner{b.Left + 1, b.Top + 1, std::max(0, b.Width - 2), std::max(0, b.Height - 2)};
  // The clip keeps scrolled text off the one-pixel rim. It is renderer state, so it is lifted at
  // the end or it would cut the next box's drawing.
  SDL_RenderSetClipRect(r, &inner);
  TFont font = boxfont(b);
  int scroll = scrollof(b);
  int texttop = b.Top + (b.Height - textheight(font)) / 2;
  auto img = textimage(font, b.Color, shown(b));
  if (img->width > 0) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC, img->width, img->height);
    if (t) {
      SDL_UpdateTexture(t, nullptr, img->pixels.data(), img->width * 2);
      SDL_Rect dst{b.Left + margin - scroll, texttop, img->width, img->height};
      SDL_RenderCopy(r, t, nullptr, &dst);
      SDL_DestroyTexture(t);
    }
  }
  // The caret shows in even half-second periods: 1200 / 500 is 2 and draws it, 1700 / 500 is 3 and
  // does not.
  if (hasfocus && (app::nowms() / 500) % 2 == 0)
    fillrect(r, b.Left + margin - scroll + caretpixels(b), texttop, 1, textheight(font), b.FontColor);
  SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace

// Null takes the focus away. The pointer is kept, so the box must outlive its focus.
void editfocus(TEdit* box) {
  focused = box;
  if (box && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

TEdit* editfocused() { return focused; }

bool editevent(const SDL_Event& e) {
  (void)hooked;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button != SDL_BUTTON_LEFT) return false;
      for (TEdit* b : boxes)
        if (b->Visible && e.button.x >= b->Left && e.button.x < b->Left + b->Width && e.button.y >= b->Top &&
            e.button.y < b->Top + b->Height) {
          click(*b, e.button.x);
          return true;
        }
      return false;
    case SDL_TEXTINPUT:
      if (!active()) return false;
      type(*active(), e.text.text);
      return true;
    case SDL_KEYDOWN: {
      if (!active()) return false;
      int vkey = input::virtualkey(e.key.keysym.scancode);
      if (active()->OnKeyDown) active()->OnKeyDown(vkey);
      // The handler may have hidden the box or moved the focus.
      if (active()) key(*active(), vkey);
      return true;
    }
    default: return false;
  }
}

void editdraw(SDL_Renderer* renderer) {
  for (TEdit* b : boxes)
    if (b->Visible) drawbox(renderer, *b, b == active());
}

void editdrawonto(uint16_t* pixels, int width, int height) {
  if (std::none_of(std::begin(boxes), std::end(boxes), [](const TEdit* b) { return b->Visible; })) return;
  // The surface wraps the caller's pixels without copying, so drawing lands in them directly and
  // freeing the surface leaves them alone. Rows must be packed, two bytes per pixel.
  SDL_Surface* target =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 16, width * 2, SDL_PIXELFORMAT_RGB565);
  if (!target) return;
  if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(target)) {
    editdraw(r);
    // SDL may batch commands, so they are flushed into the pixels first; the renderer then goes
    // before the surface it draws on.
    SDL_RenderFlush(r);
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(target);
}
