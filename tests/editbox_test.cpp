#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editevents.h"
#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/input.h"
#include "platform/present.h"
#include "platform/surface.h"
#include "sdlsession.h"

namespace {

class EditBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TEdit* b : {&UserEdit, &PasswordEdit, &Edit1}) *b = TEdit{};
    editfocus(nullptr);
    UserEdit.Left = 340, UserEdit.Top = 332, UserEdit.Width = 121, UserEdit.Height = 31;
    Edit1.Left = 877, Edit1.Top = 734, Edit1.Width = 121, Edit1.Height = 21;
  }
  static bool click(int x, int y) { return editevent(leftclick(x, y)); }
  static bool type(const char* utf8) { return editevent(textinput(utf8)); }
  static bool press(SDL_Scancode sc) { return editevent(keypress(sc)); }
};

}  // namespace

TEST_F(EditBoxes, AClickOnAVisibleBoxGivesItTheFocus) {
  UserEdit.Visible = true;
  EXPECT_FALSE(click(877 + 5, 734 + 5));  // Edit1 is hidden
  EXPECT_EQ(editfocused(), nullptr);
  EXPECT_FALSE(type("x"));  // no box takes text without the focus
  EXPECT_TRUE(click(340, 332));
  EXPECT_EQ(editfocused(), &UserEdit);
  EXPECT_FALSE(click(340 + 121, 340));  // right of the box: the focus stays
  EXPECT_EQ(editfocused(), &UserEdit);
  Edit1.Visible = true;
  EXPECT_TRUE(click(990, 750));
  EXPECT_EQ(editfocused(), &Edit1);
  // Hidden with the focus (the battle began), it lets keys and text be the game's.
  Edit1.Visible = false;
  EXPECT_FALSE(press(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(type("x"));
}

TEST_F(EditBoxes, TypingKeepsWhatWindows1250CanHold) {
  UserEdit.Visible = true;
  UserEdit.MaxLength = 8;
  editfocus(&UserEdit);
  EXPECT_TRUE(type("Kř\xC3\xA1"));  // Kř and á
  EXPECT_TRUE(type("\xE6\x97\xA5 x"));  // a CJK sign is dropped
  EXPECT_EQ(UserEdit.Text, "K\xF8\xE1 x");
  type("123456");
  EXPECT_EQ(UserEdit.Text, "K\xF8\xE1 x123");  // at most 8
}

TEST_F(EditBoxes, EditingKeysMoveTheCaretAndDelete) {
  UserEdit.Visible = true;
  editfocus(&UserEdit);
  type("abcd");
  press(SDL_SCANCODE_LEFT);
  press(SDL_SCANCODE_BACKSPACE);  // ab|d
  EXPECT_EQ(UserEdit.Text, "abd");
  press(SDL_SCANCODE_HOME);
  type("X");  // X|abd
  press(SDL_SCANCODE_DELETE);
  EXPECT_EQ(UserEdit.Text, "Xbd");
  press(SDL_SCANCODE_END);
  press(SDL_SCANCODE_RIGHT);
  type("!");
  press(SDL_SCANCODE_HOME);
  press(SDL_SCANCODE_BACKSPACE);  // nothing before the caret
  EXPECT_EQ(UserEdit.Text, "Xbd!");
}

TEST_F(EditBoxes, ThePromptGivesWayToTheFirstEditWhole) {
  for (SDL_Scancode first : {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_DELETE, SDL_SCANCODE_UNKNOWN}) {
    Edit1.Visible = true;
    Edit1.MaxLength = 8;
    Edit1.Text = Edit1.Prompt = "Type a long name";
    editfocus(&Edit1);
    press(SDL_SCANCODE_END);
    EXPECT_EQ(Edit1.Text, Edit1.Prompt);  // moving the caret keeps it
    if (first != SDL_SCANCODE_UNKNOWN) {
      press(first);
      EXPECT_EQ(Edit1.Text, "");
    }
    type("duel");
    EXPECT_EQ(Edit1.Text, "duel") << SDL_GetScancodeName(first);
    press(SDL_SCANCODE_BACKSPACE);  // then the keys edit as ever
    EXPECT_EQ(Edit1.Text, "due");
  }
  Edit1.Text = "Type a";  // no longer the prompt
  press(SDL_SCANCODE_END);
  type("b");
  EXPECT_EQ(Edit1.Text, "Type ab");
}

TEST_F(EditBoxes, TheKeyHookGetsVirtualKeysAndPasswordsTurnLowerCase) {
  PasswordEdit.Visible = true;
  PasswordEdit.PasswordChar = '*';
  PasswordEdit.LowerCase = true;
  std::vector<int> keys;
  PasswordEdit.OnKeyDown = [&](int key) { keys.push_back(key); };
  editfocus(&PasswordEdit);
  press(SDL_SCANCODE_A);
  type("A\xC5\x98");  // A and Ř
  press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(keys, (std::vector<int>{vk::letter('A'), vk::RETURN}));
  EXPECT_EQ(PasswordEdit.Text, "a\xF8");
}

TEST_F(EditBoxes, BoxesAreDrawnOverTheWindowNotIntoTheBackSurface) {
  SdlSession sdl("edit boxes");
  ASSERT_TRUE(sdl.started());
  drawinitialize(64, 48);
  surfacefill(rgbcolor(255, 0, 0));
  Edit1 = TEdit{};
  Edit1.Left = 8, Edit1.Top = 8, Edit1.Width = 30, Edit1.Height = 12;
  Edit1.Visible = true;
  Edit1.Text = "ab";
  pageflip();
  std::vector<uint16_t> before(surfacepixels(), surfacepixels() + 64 * 48);
  EXPECT_EQ(before[10 * 64 + 30], to565(rgbcolor(255, 0, 0)));  // the back surface keeps its content
  // The window shows the box (white) over the frame (red).
  const present::WindowPicture window = present::windowpicture();
  const int ww = window.width, wh = window.height;
  ASSERT_GT(ww * wh, 0);
  auto pixel = [&](int lx, int ly) {  // the middle of a pixel of the logical 64 x 48 picture
    return window.pixels[static_cast<size_t>((ly * wh) / 48 + wh / 96) * ww + (lx * ww) / 64 + ww / 128];
  };
  EXPECT_EQ(pixel(36, 18), 0xFFFFFFu);
  EXPECT_EQ(pixel(50, 30), 0xFF0000u);
  pageflip();
  EXPECT_EQ(std::vector<uint16_t>(surfacepixels(), surfacepixels() + 64 * 48), before);
}

TEST_F(EditBoxes, TheScreenshotShowsTheVisibleBoxesOverTheBackSurface) {
  drawinitialize(64, 48);
  surfacefill(rgbcolor(255, 0, 0));
  Edit1.Left = 8, Edit1.Top = 8, Edit1.Width = 30, Edit1.Height = 12;
  Edit1.Visible = true;
  Edit1.Text = "ab";
  UserEdit.Visible = false;  // a hidden box is not drawn
  UserEdit.Left = 40, UserEdit.Top = 30, UserEdit.Width = 20, UserEdit.Height = 10;
  std::vector<uint16_t> frame = presentedpixels();
  ASSERT_EQ(frame.size(), 64u * 48u);
  uint16_t red = to565(rgbcolor(255, 0, 0)), white = to565(16777215);
  EXPECT_EQ(frame[8 * 64 + 8], white);     // the box's corner
  EXPECT_EQ(frame[19 * 64 + 37], white);   // its far corner
  EXPECT_EQ(frame[20 * 64 + 37], red);     // just below it
  EXPECT_EQ(frame[19 * 64 + 38], red);     // just right of it
  EXPECT_EQ(frame[35 * 64 + 50], red);     // where the hidden box would be
  int dark = 0;
  for (int y = 9; y < 19; ++y)
    for (int x = 9; x < 37; ++x) dark += frame[y * 64 + x] != white;
  EXPECT_GT(dark, 5);  // the text is drawn in the box
  EXPECT_EQ(surfacepixels()[10 * 64 + 10], red);  // the back surface keeps its content
}
