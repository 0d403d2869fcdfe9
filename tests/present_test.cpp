// The two ways of putting the frame on the window show the same picture:
// the back surface with its text boxes, scaled with its shape kept, centred,
// black around it; and a click lands on the same back-surface pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/editbox.h"
#include "platform/present.h"
#include "platform/scale.h"
#include "platform/surface.h"

namespace {

// Bilinear at pixel centres, edges clamped: the filter of a graphics card,
// worked out in doubles.
uint32_t filtered(const std::vector<uint16_t>& src, int sw, int sh, int dw, int dh, int x, int y) {
  auto coordinate = [](int i, int source, int target) {
    return std::clamp((i + 0.5) * source / target - 0.5, 0.0, source - 1.0);
  };
  const double u = coordinate(x, sw, dw), v = coordinate(y, sh, dh);
  const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
  const int x1 = std::min(x0 + 1, sw - 1), y1 = std::min(y0 + 1, sh - 1);
  const double fx = u - x0, fy = v - y0;
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    auto at = [&](int px, int py) { return (xrgb(src[static_cast<size_t>(py) * sw + px]) >> shift) & 255; };
    const double top = at(x0, y0) * (1 - fx) + at(x1, y0) * fx;
    const double bottom = at(x0, y1) * (1 - fx) + at(x1, y1) * fx;
    out |= static_cast<uint32_t>(std::lround(top * (1 - fy) + bottom * fy)) << shift;
  }
  return out;
}

int channelgap(uint32_t a, uint32_t b) {
  int gap = 0;
  for (int shift : {16, 8, 0})
    gap = std::max(gap, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
  return gap;
}

// Smooth ramps in red and green, hard 8-pixel squares in blue.
std::vector<uint16_t> testpicture(int w, int h, int seed) {
  std::vector<uint16_t> p(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p[static_cast<size_t>(y) * w + x] =
          to565(rgbcolor((x * 255 / std::max(1, w - 1) + seed) % 256, y * 255 / std::max(1, h - 1),
                         ((x / 8 + y / 8 + seed) % 2) * 255));
  return p;
}

// How far a window's picture is from the frame scaled into its viewport.
struct Gap {
  int worst = 0;          // the largest channel difference inside
  double share = 0;       // the share of pixels inside more than 16 apart
  int bars = 0;           // pixels outside the viewport that are not black
  int64_t inside = 0;
};

Gap gap(const std::vector<uint32_t>& window, int ww, int wh, const std::vector<uint16_t>& frame, int sw, int sh) {
  const Viewport v = letterbox(sw, sh, ww, wh);
  Gap g;
  int64_t far = 0;
  for (int y = 0; y < wh; ++y)
    for (int x = 0; x < ww; ++x) {
      const uint32_t shown = window[static_cast<size_t>(y) * ww + x] & 0xFFFFFF;
      if (x < v.x || y < v.y || x >= v.x + v.width || y >= v.y + v.height) {
        g.bars += shown != 0;
        continue;
      }
      const int d = channelgap(shown, filtered(frame, sw, sh, v.width, v.height, x - v.x, y - v.y));
      g.worst = std::max(g.worst, d);
      far += d > 16;
      ++g.inside;
    }
  g.share = g.inside ? static_cast<double>(far) / g.inside : 0;
  return g;
}

struct ScaleCase {
  const char* name;
  int sw, sh, dw, dh;
};

}  // namespace

TEST(WindowScaler, GivesTheGraphicsCardsFilterAtEverySize) {
  const ScaleCase cases[] = {
      {"the same size, pixel for pixel", 1024, 768, 1024, 768},
      {"a window openbox leaves on 1366 x 768", 1024, 768, 990, 742},
      {"twice the size", 1024, 768, 2048, 1536},
      {"full HD, side bars", 1024, 768, 1440, 1080},
      {"the small battle display into the game's size", 800, 600, 1024, 768},
      {"smaller than the game", 1024, 768, 640, 480},
      {"one row and column more", 64, 48, 65, 49},
  };
  // One scaler for all, twice each with another picture: nothing of a size
  // or a frame before may show through.
  Scaler scaler;
  for (const ScaleCase& c : cases)
    for (int seed : {0, 77}) {
      SCOPED_TRACE(std::string(c.name) + ", picture " + std::to_string(seed));
      const std::vector<uint16_t> src = testpicture(c.sw, c.sh, seed);
      const int pitch = c.dw + 3;
      std::vector<uint32_t> out(static_cast<size_t>(pitch) * c.dh, 0xABCDEF);
      scaler.scale(src.data(), c.sw, c.sh, out.data(), pitch, c.dw, c.dh);
      int worst = 0;
      for (int y = 0; y < c.dh; ++y) {
        for (int x = 0; x < c.dw; ++x)
          worst = std::max(worst, channelgap(out[static_cast<size_t>(y) * pitch + x],
                                             filtered(src, c.sw, c.sh, c.dw, c.dh, x, y)));
        // The pitch's spare pixels are the window's, not the picture's.
        ASSERT_EQ(out[static_cast<size_t>(y) * pitch + c.dw], 0xABCDEFu);
      }
      EXPECT_LE(worst, c.sw == c.dw && c.sh == c.dh ? 0 : 2);
    }
}

TEST(WindowScaler, LetterboxesByTheRuleOfTheRenderersLogicalSize) {
  struct Case {
    const char* name;
    int ww, wh;
    Viewport expected;
  };
  const Case cases[] = {
      {"the game's size", 1024, 768, {0, 0, 1024, 768, 1}},
      {"twice", 2048, 1536, {0, 0, 2048, 1536, 2}},
      {"a little wider than the shape", 990, 743, {0, 0, 990, 742, 990 / 1024.0f}},
      {"a wide screen: bars left and right", 1366, 768, {171, 0, 1024, 768, 1}},
      {"a tall window: bars above and below", 700, 900, {0, 187, 700, 525, 700 / 1024.0f}},
      {"a pixel too wide: a bar of half a pixel is none", 1025, 768, {0, 0, 1024, 768, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Viewport v = letterbox(1024, 768, c.ww, c.wh);
    EXPECT_EQ(v.x, c.expected.x);
    EXPECT_EQ(v.y, c.expected.y);
    EXPECT_EQ(v.width, c.expected.width);
    EXPECT_EQ(v.height, c.expected.height);
    EXPECT_FLOAT_EQ(v.scale, c.expected.scale);
  }
}

TEST(PresentChoice, KnowsTheOpenGlThatDrawsWithTheProcessor) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      // A card whose driver is built with LLVM is still a card.
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"virgl", false},
  };
  for (const Case& c : cases) EXPECT_EQ(present::softwaregl(c.renderer), c.software) << c.renderer;
}

namespace {

// SDL on its dummy drivers with VOIDFRONT_PRESENT set as given (unset with
// nullopt), put back afterwards.
class PresentSession {
 public:
  explicit PresentSession(std::optional<std::string> setting) {
    if (const char* before = std::getenv("VOIDFRONT_PRESENT")) saved_ = before;
    if (setting) setenv("VOIDFRONT_PRESENT", setting->c_str(), 1);
    else unsetenv("VOIDFRONT_PRESENT");
    started_ = app::init("present");
  }
  ~PresentSession() {
    app::shutdown();
    if (saved_) setenv("VOIDFRONT_PRESENT", saved_->c_str(), 1);
    else unsetenv("VOIDFRONT_PRESENT");
    for (TEdit* b : {&UserEdit, &PasswordEdit, &Edit1}) *b = TEdit{};
    editfocus(nullptr);
  }
  PresentSession(const PresentSession&) = delete;
  PresentSession& operator=(const PresentSession&) = delete;
  bool started() const { return started_; }

 private:
  app::DummyDrivers drivers_;
  std::optional<std::string> saved_;
  bool started_ = false;
};

void drawframe(int seed) {
  drawinitialize(1024, 768);
  const std::vector<uint16_t> p = testpicture(1024, 768, seed);
  std::copy(p.begin(), p.end(), surfacepixels());
}

// A white box with text over the frame, as the login shows them.
void showbox() {
  for (TEdit* b : {&UserEdit, &PasswordEdit, &Edit1}) *b = TEdit{};
  Edit1.Left = 300, Edit1.Top = 200, Edit1.Width = 200, Edit1.Height = 40;
  Edit1.Visible = true;
  Edit1.Text = "Kessel";
  Edit1.FontSize = 20;
}

void resize(int w, int h) {
  SDL_SetWindowSize(app::window(), w, h);
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PollEvent(&e)) app::dispatchevent(e);
}

const present::Path paths[] = {present::Path::texture, present::Path::surface};

}  // namespace

TEST(PresentChoice, TheSettingForcesThePathAndHeadlessChoosesTheSurface) {
  struct Case {
    std::optional<std::string> setting;
    present::Path expected;
    bool complains;
  };
  const Case cases[] = {
      {"texture", present::Path::texture, false}, {"surface", present::Path::surface, false},
      {std::nullopt, present::Path::surface, false}, {"auto", present::Path::surface, false},
      {"", present::Path::surface, false},          {"opengl", present::Path::surface, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting.value_or("(unset)"));
    testing::internal::CaptureStderr();
    {
      PresentSession session(c.setting);
      ASSERT_TRUE(session.started());
      EXPECT_EQ(present::path(), c.expected);
      // Only the texture path has a renderer: the surface path loads no
      // OpenGL at all.
      EXPECT_EQ(app::renderer() != nullptr, c.expected == present::Path::texture);
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("VOIDFRONT_PRESENT") != std::string::npos, c.complains) << said;
  }
}

TEST(PresentPaths, TheWindowShowsTheFrameScaledAndKeepsPresentingWhenResized) {
  struct Size {
    int w, h;
  };
  const Size sizes[] = {{1024, 768}, {990, 743}, {1366, 768}, {700, 900}, {2048, 1536}};
  for (present::Path path : paths) {
    SCOPED_TRACE(present::name(path));
    PresentSession session(present::name(path));
    ASSERT_TRUE(session.started());
    ASSERT_EQ(present::path(), path);
    showbox();
    int seed = 0;
    for (const Size& s : sizes) {
      SCOPED_TRACE(std::to_string(s.w) + " x " + std::to_string(s.h));
      resize(s.w, s.h);
      drawframe(seed += 31);
      pageflip();
      const present::WindowPicture shown = present::windowpicture();
      ASSERT_EQ(shown.width, s.w);
      ASSERT_EQ(shown.height, s.h);
      const Gap g = gap(shown.pixels, s.w, s.h, presentedpixels(), 1024, 768);
      EXPECT_EQ(g.bars, 0);
      if (path == present::Path::surface) {
        EXPECT_LE(g.worst, 2);
      } else {
        // SDL's own software renderer stands in for a graphics card here; its
        // filter places the samples a little differently at hard edges.
        EXPECT_LT(g.share, 0.02);
      }
    }
  }
}

TEST(PresentPaths, TheBoxesAreOnTheWindowNotInTheBackSurface) {
  for (present::Path path : paths) {
    SCOPED_TRACE(present::name(path));
    PresentSession session(present::name(path));
    ASSERT_TRUE(session.started());
    drawinitialize(1024, 768);
    surfacefill(rgbcolor(255, 0, 0));
    showbox();
    Edit1.Text.clear();
    pageflip();
    const present::WindowPicture shown = present::windowpicture();
    ASSERT_EQ(shown.width, 1024);
    EXPECT_EQ(shown.pixels[220 * 1024 + 400], 0xFFFFFFu);  // the box
    EXPECT_EQ(shown.pixels[100 * 1024 + 100], 0xFF0000u);  // the frame
    EXPECT_EQ(surfacepixels()[220 * 1024 + 400], to565(rgbcolor(255, 0, 0)));
  }
}

TEST(PresentPaths, AHiddenWindowGetsNoFrame) {
  for (present::Path path : paths) {
    SCOPED_TRACE(present::name(path));
    PresentSession session(present::name(path));
    ASSERT_TRUE(session.started());
    drawframe(1);
    pageflip();
    const int64_t before = present::counts().presented;
    SDL_HideWindow(app::window());
    drawframe(2);
    pageflip();
    EXPECT_EQ(present::counts().presented, before);
    SDL_ShowWindow(app::window());
    pageflip();
    EXPECT_EQ(present::counts().presented, before + 1);
  }
}

TEST(PresentPaths, TheSurfaceSendsAFrameAgainOnlyWhenItChangedOrTheWindowWasDisturbed) {
  PresentSession session("surface");
  ASSERT_TRUE(session.started());
  auto sent = [] {
    const int64_t before = present::counts().presented;
    pageflip();
    return present::counts().presented - before;
  };
  drawframe(5);
  EXPECT_EQ(sent(), 1);
  EXPECT_EQ(sent(), 0);
  surfacepixels()[1000] ^= 1;  // one pixel's lowest bit
  EXPECT_EQ(sent(), 1);
  EXPECT_EQ(sent(), 0);
  showbox();  // a box shown over the same frame
  EXPECT_EQ(sent(), 1);
  Edit1.Text += "x";
  EXPECT_EQ(sent(), 1);
  struct Disturbance {
    const char* name;
    Uint8 event;
  };
  for (const Disturbance& d : {Disturbance{"exposed", SDL_WINDOWEVENT_EXPOSED},
                               Disturbance{"moved to another display", SDL_WINDOWEVENT_DISPLAY_CHANGED},
                               Disturbance{"restored", SDL_WINDOWEVENT_RESTORED}}) {
    SCOPED_TRACE(d.name);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = d.event;
    e.window.windowID = SDL_GetWindowID(app::window());
    app::dispatchevent(e);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(sent(), 0);
  }
  resize(800, 600);
  EXPECT_EQ(sent(), 1);
  drawinitialize(800, 600);  // the small battle display: another size
  std::fill(surfacepixels(), surfacepixels() + 800 * 600, 0);
  EXPECT_EQ(sent(), 1);
  // The same pixels in another shape are another frame.
  Edit1.Visible = false;
  drawinitialize(64, 48);
  EXPECT_EQ(sent(), 1);
  drawinitialize(48, 64);
  EXPECT_EQ(sent(), 1);
}

TEST(PresentPaths, TheBarsAreBlackWhereAFrameOfAnotherShapeStood) {
  for (present::Path path : paths) {
    SCOPED_TRACE(present::name(path));
    PresentSession session(present::name(path));
    ASSERT_TRUE(session.started());
    resize(1366, 768);
    drawinitialize(1366, 768);
    surfacefill(rgbcolor(255, 255, 255));
    pageflip();
    drawframe(3);
    pageflip();
    const present::WindowPicture shown = present::windowpicture();
    ASSERT_EQ(shown.width, 1366);
    EXPECT_EQ(gap(shown.pixels, 1366, 768, presentedpixels(), 1024, 768).bars, 0);
  }
}

TEST(PresentPaths, AWindowPointMapsToTheSameBackSurfacePixelOnBothPaths) {
  struct Case {
    int ww, wh, backw, backh;
  };
  const Case cases[] = {{2048, 1536, 1024, 768}, {1366, 768, 1024, 768}, {700, 900, 1024, 768},
                        {990, 743, 1024, 768},   {1024, 768, 800, 600}};
  const int points[][2] = {{0, 0}, {171, 0}, {172, 5}, {500, 400}, {699, 899}, {1365, 767}, {1000, 10}};
  // SDL's renderer maps the events of the texture path; the surface path
  // must land where it does.
  std::vector<int> mapped[2];
  for (int p = 0; p < 2; ++p) {
    PresentSession session(present::name(paths[p]));
    ASSERT_TRUE(session.started());
    for (const Case& c : cases) {
      resize(c.ww, c.wh);
      drawinitialize(c.backw, c.backh);
      pageflip();  // the renderer takes the back surface's size here
      for (const auto& pt : points) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = SDL_GetWindowID(app::window());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = pt[0];
        e.button.y = pt[1];
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // The renderer mapped it as it was pushed.
        SDL_Event got{};
        ASSERT_EQ(SDL_PeepEvents(&got, 1, SDL_GETEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONDOWN), 1);
        ASSERT_EQ(got.type, SDL_MOUSEBUTTONDOWN);
        present::tobacksurface(got);
        mapped[p].push_back(got.button.x);
        mapped[p].push_back(got.button.y);
      }
    }
  }
  EXPECT_EQ(mapped[0], mapped[1]);
  // And the picture's corner is the back surface's corner.
  EXPECT_EQ(mapped[1][2 * 7 + 2], 0);  // 1366 x 768, x 171
}
