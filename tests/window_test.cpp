/*
 * Checks how the window is sized and placed on various screens, and how the game ends when it has
 * no display. The first two tests call the platform functions with plain numbers and need no
 * screen. The last one runs the built game as a separate process and judges it by its exit status
 * and output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/app.h"

// Whole scales are used from 1024 x 768 upwards, so 1920 x 1050 stays at 1 because 2 would need
// 2048 columns. Below that the tighter side decides and fractions are cut off: 740 rows give 740 *
// 4 / 3 = 986 columns.
TEST(Window, OpensAtTheLargestWholeScaleThatFitsOrShrinksWithItsShapeKept) {
  struct Case {
    const char* screen;
    int usablew, usableh, width, height;
  } cases[] = {
      {"1366 x 768 with a panel", 1366, 740, 986, 740},
      {"1280 x 800 with a panel", 1280, 772, 1024, 768},
      {"exactly the game", 1024, 768, 1024, 768},
      {"full HD", 1920, 1050, 1024, 768},
      {"twice the game", 2100, 1600, 2048, 1536},
      {"tall and narrow", 800, 1200, 800, 600},
      {"wide and low", 1600, 600, 800, 600},
      {"unknown", 0, 0, 1024, 768},
  };
  for (const Case& c : cases) {
    app::Size s = app::fitwindow(c.usablew, c.usableh);
    EXPECT_EQ(s.width, c.width) << c.screen;
    EXPECT_EQ(s.height, c.height) << c.screen;
    // The unknown screen reports 0, so the bound may not fall below the game's own width.
    EXPECT_LE(s.width, std::max(c.usablew, 1024)) << c.screen;
  }
}

// Frames as openbox draws them (top 20, sides 1, bottom 5) on a screen of
// 768 rows: the whole frame stays in the work area.
TEST(Window, StandsFramedInsideTheWorkAreaAtTheLargestSizeThatFits) {
  struct Case {
    const char* screen;
    app::Area usable;
    int top, left, bottom, right;
    int x, y, width, height;
  } cases[] = {
      {"1366 x 768 under openbox", {0, 0, 1366, 768}, 20, 1, 5, 1, 188, 20, 990, 743},
      {"a panel above and below", {0, 30, 1366, 698}, 20, 1, 5, 1, 234, 50, 897, 673},
      {"no window manager", {0, 0, 1366, 768}, 0, 0, 0, 0, 171, 0, 1024, 768},
      {"a second display to the right", {1920, 0, 1280, 1024}, 20, 1, 5, 1, 2048, 135, 1024, 768},
  };
  for (const Case& c : cases) {
    app::Placement p = app::placewindow(c.usable, c.top, c.left, c.bottom, c.right);
    EXPECT_EQ(p.x, c.x) << c.screen;
    EXPECT_EQ(p.y, c.y) << c.screen;
    EXPECT_EQ(p.size.width, c.width) << c.screen;
    EXPECT_EQ(p.size.height, c.height) << c.screen;
    EXPECT_GE(p.x - c.left, c.usable.x) << c.screen;
    EXPECT_GE(p.y - c.top, c.usable.y) << c.screen;
    EXPECT_LE(p.x + p.size.width + c.right, c.usable.x + c.usable.width) << c.screen;
    EXPECT_LE(p.y + p.size.height + c.bottom, c.usable.y + c.usable.height) << c.screen;
  }
}

namespace {
// Runs a program with DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset.
int runwithoutdisplay(const std::string& program, std::string& output) {
  // Error output is merged in so that the message is caught on either stream. timeout exits with
  // 124 if it has to stop the program.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 '" + program + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p)) output += buffer;
  int status = pclose(p);
  // A command ended by a signal has no exit status and is reported as -1, like a failed start.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(Window, WithoutADisplayTheGameSaysSoInOneLineAndEnds) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics device could serve as the display";
  std::string output;
  int status = runwithoutdisplay(std::string(VOIDFRONT_BUILD_DIR) + "/voidfront", output);
  EXPECT_NE(status, 0);
  EXPECT_NE(status, 124) << "it ran on unseen until the time ran out";
  EXPECT_NE(output.find("no display"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}
