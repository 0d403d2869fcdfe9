/*
 * Checks how large the game's window opens and what the game does where no display can be reached.
 * The size comes from a table of usable screen areas given to app::fitwindow. The other check runs
 * the built program through a shell and judges it by its exit status and its combined output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/app.h"

// From 1024 x 768 up the scale is whole: 2100 x 1600 gives 2. Below that the tighter side decides:
// a height of 740 gives 986.67, cut to 986. An unknown area of 0 x 0 gives the plain size.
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
    EXPECT_LE(s.width, std::max(c.usablew, 1024)) << c.screen;
  }
}

namespace {
// Runs a program with DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset.
int runwithoutdisplay(const std::string& program, std::string& output) {
  // popen reads standard output alone, so 2>&1 brings the error text in too.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 '" + program + "' 2>&1";
  FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, p)) output += buffer;
  int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

TEST(Window, WithoutADisplayTheGameSaysSoInOneLineAndEnds) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "a graphics device could serve as the display";
  std::string output;
  int status = runwithoutdisplay(std::string(VOIDFRONT_BUILD_DIR) + "/voidfront", output);
  EXPECT_NE(status, 0);
  // 124 is what timeout returns when it had to stop the program.
  EXPECT_NE(status, 124) << "it ran on unseen until the time ran out";
  EXPECT_NE(output.find("no display"), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;
}
