// The quote screen and its quotations.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "battle/lod.h"
#include "battle/starfield.h"
#include "display/quote.h"
#include "platform/surface.h"

namespace {

TEST(Quotations, HaveTheShapeTheScreenIsLaidOutFor) {
  // These sets name the quotations that have a second line or a second attribution. Both
  // directions are checked, so a text added to or dropped from the data without a change here
  // fails.
  const std::set<int> withline2 = {9, 11, 22}, withauthor2 = {3, 5, 9, 13, 24, 28, 31, 32};
  auto within = [](const std::string& s, size_t low, size_t high) { return s.size() >= low && s.size() <= high; };
  for (int n = 1; n <= quotationcount; ++n) {
    SCOPED_TRACE(n);
    const Quotation& q = quotation(n);
    const std::string line1 = q.line1, line2 = q.line2, author1 = q.author1, author2 = q.author2;
    EXPECT_TRUE(within(line1, 22, 114)) << line1.size();
    EXPECT_EQ(line1.front(), '"');
    EXPECT_TRUE(within(author1, 6, 118)) << author1.size();
    EXPECT_EQ(!line2.empty(), withline2.count(n) == 1);
    EXPECT_EQ(!author2.empty(), withauthor2.count(n) == 1);
    if (!line2.empty()) {
      EXPECT_TRUE(within(line2, 21, 35)) << line2.size();
    }
    if (!author2.empty()) {
      EXPECT_TRUE(within(author2, 11, 104)) << author2.size();
    }
    // The closing quote ends the last line, at most one space after it; a
    // quotation broken over two lines closes only on the second.
    std::string last = line2.empty() ? line1 : line2;
    if (last.back() == ' ') last.pop_back();
    EXPECT_EQ(last.back(), '"') << last;
    if (!line2.empty()) {
      EXPECT_EQ(line1.find('"', 1), std::string::npos) << line1;
    }
  }
  // Numbers on either side of the valid ones give a quotation of empty strings rather than null
  // pointers.
  EXPECT_STREQ(quotation(0).line1, "");
  EXPECT_STREQ(quotation(33).author1, "");
}

TEST(Quotations, FitTheSmallScreen) {
  drawinitialize(800, 600);
  TCanvas& c = surfacecanvas();
  c = TCanvas{};
  c.Font.Size = 15;
  c.Font.Name = "haettenschweiler";
  for (int n = 1; n <= quotationcount; ++n) {
    const Quotation& q = quotation(n);
    for (const char* text : {q.line1, q.line2, q.author1, q.author2}) {
      // The comparison is of pointers, so the style follows from the field the text came from. It
      // matters because italic and upright text can differ in width. With the left edge at 60 and
      // 20 pixels kept free on the right, a text may be 720 wide.
      c.Font.Style = text == q.line1 || text == q.line2 ? fsItalic : 0;
      EXPECT_LE(60 + canvastextwidth(text), 800 - 20) << n << ": " << text;
    }
  }
}

// Returns a copy of the whole surface, row after row in 16-bit pixels, so a picture taken earlier
// survives later drawing.
std::vector<uint16_t> screen() {
  const uint16_t* p = surfacepixels();
  return {p, p + surfacewidth() * surfaceheight()};
}

class QuoteScreen : public ::testing::Test {
 protected:
  TForm1 form;
  // Tests put ships made with new into lode, which outlives the form of a single test, so they are
  // released here.
  void TearDown() override { freeships(form); }

  // What the screen should show of quotation n: its texts at their rows and
  // the prompt, over a field with no stars and no ships.
  std::vector<uint16_t> expected(int n, int x, const std::vector<int>& rows) {
    const Quotation& q = quotation(n);
    surfacefill(0);
    TCanvas& c = surfacecanvas();
    c = TCanvas{};
    c.Brush.Color = 0;
    c.Font.Color = rgbcolor(0, 160, 255);
    c.Font.Size = 15;
    c.Font.Name = "haettenschweiler";
    c.Font.Style = fsItalic;
    canvastextout(x, 70, q.line1);
    if (*q.line2) canvastextout(x, 90, q.line2);
    c.Font.Style = 0;
    const char* texts[] = {q.author1, q.author2, "Press enter to continue..."};
    // The index moves on for a text that is drawn and not for an empty one, so rows lists just the
    // rows in use. For quotation 11, with no second attribution, 110 goes to the first and 150 to
    // the prompt. A list that is too short throws from at().
    size_t row = 0;
    for (const char* text : texts)
      if (*text) canvastextout(x, rows.at(row++), text);
    canvasrelease();
    return screen();
  }
};

TEST_F(QuoteScreen, TextsStandInRowsWithThePromptOneRowBelow) {
  struct Case {
    int number;
    int32_t width;
    int x;
    std::vector<int> rows;  // attribution 1, attribution 2 if any, prompt
  };
  // The quotation starts at row 70 and rows are 20 apart. One line puts the attribution at 90, two
  // lines at 110, and the prompt comes 40 below the last attribution: quotation 9 has 110, 130 and
  // 170.
  const Case cases[] = {
      {1, 1024, 180, {90, 130}},       {1, 800, 60, {90, 130}},        {9, 1024, 180, {110, 130, 170}},
      {9, 800, 60, {110, 130, 170}},   {11, 1024, 180, {110, 150}},    {3, 1024, 180, {90, 110, 150}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "quotation " << c.number << " at width " << c.width);
    drawinitialize(c.width, c.width * 3 / 4);
    form.screenwidth = c.width;
    form.quotenumber = c.number;
    surfacefill(0);
    form.randomquote();
    EXPECT_EQ(form.quotex, c.x);
    EXPECT_EQ(form.quoteline1, quotation(c.number).line1);
    EXPECT_EQ(form.quoteauthor2, quotation(c.number).author2);
    // The copy has to be taken before expected() runs, because that blacks the same surface and
    // draws on it.
    std::vector<uint16_t> drawn = screen();
    EXPECT_TRUE(drawn == expected(c.number, c.x, c.rows));
    // The canvas is left as the frame loop expects it.
    form.randomquote();
    const TCanvas& canvas = surfacecanvas();
    EXPECT_EQ(canvas.Font.Style, 0);
    EXPECT_EQ(canvas.Font.Size, 15);
    EXPECT_EQ(canvas.Brush.Color, 0u);
  }
}

TEST_F(QuoteScreen, ShowsTheLivingShipsAsSetUp) {
  drawinitialize(1024, 768);
  form.screenwidth = 1024;
  form.quotenumber = 1;
  TPictureCollectionItem& item = form.ImageListShips.add();
  item.Picture.width = item.Picture.height = 4;
  item.Picture.pixels.assign(16, to565(rgbcolor(248, 0, 0)));
  item.Picture.black.assign(16, 0);
  imagerestore(form.ImageListShips);
  // Slots of lode start at 1, so the count is raised before the ship is stored. A hull of 0 makes
  // a destroyed ship, which must not be drawn.
  auto add = [&](double x, int32_t hull) {
    Tlod* s = new Tlod(0, 255, x, 500);
    s->width = s->height = 4;
    s->hull = hull;
    lode[++form.lodecount] = s;
  };
  add(300, 10);
  add(600, 0);
  // A ship that cannot be seen yet stays unseen, and fighters are not drawn.
  add(400, 10);
  lode[3]->alpha = 0;
  TPictureCollectionItem& fighter = form.ImageListFighters.add();
  fighter.Picture = item.Picture;
  imagerestore(form.ImageListFighters);
  Tlod* f = new Tlod(0, 255, 700, 500);
  f->width = f->height = 4;
  f->hull = 10;
  // The fighter belongs to a living ship and has a hull and a picture, so its absence at x 700 is
  // not due to a missing part. The pixel index is row * 1024 + column.
  lode[1]->fighterused[1] = 1;
  lode[1]->fighters[1] = f;
  surfacefill(0);
  form.randomquote();
  EXPECT_EQ(surfacepixels()[500 * 1024 + 300], to565(rgbcolor(248, 0, 0)));
  EXPECT_EQ(surfacepixels()[500 * 1024 + 600], 0);
  EXPECT_EQ(surfacepixels()[500 * 1024 + 400], 0);
  EXPECT_EQ(surfacepixels()[500 * 1024 + 700], 0);
}

// Behind the texts: the star field, standing still, and the map objects by
// the battle's own rule (none with effects off).
TEST_F(QuoteScreen, ShowsTheStarsAndMapObjectsBehindTheTexts) {
  drawinitialize(1024, 768);
  form.screenwidth = 1024, form.screenheight = 768;
  form.quotenumber = 1;
  form.frozen = 1;
  form.background = "space";
  form.hvezdycount = 1;
  hvezdyx[1] = 500, hvezdyy[1] = 400, hvezdy2x[1] = 600, hvezdy2y[1] = 500;
  form.clearmapobjects();
  form.mlhovinycount = 1, form.mlhovinylist[1] = 3, form.mlhovinypresent[3] = 1;
  form.mlhovinyx[3] = 300, form.mlhovinyy[3] = 600;
  // The three pictures are the same green, so the check holds whichever of them is drawn for the
  // object.
  for (int z = 0; z < 3; ++z) {
    TPicture& pic = form.ImageListNebulae.add().Picture;
    pic.width = pic.height = 4;
    pic.pixels.assign(16, to565(rgbcolor(0, 252, 0)));
    pic.black.assign(16, 0);
  }
  imagerestore(form.ImageListNebulae);
  form.mlhovinyimages = 3;
  // Stars must show at both effect levels while the map object goes with effects off. The surface
  // is blacked each time, so the second pass cannot see pixels of the first.
  for (uint8_t effects : {1, 0}) {
    form.effectslevel = effects;
    surfacefill(0);
    form.randomquote();
    EXPECT_NE(surfacepixels()[400 * 1024 + 500], 0) << int(effects);
    EXPECT_NE(surfacepixels()[500 * 1024 + 600], 0) << int(effects);
    EXPECT_EQ(surfacepixels()[600 * 1024 + 300] == to565(rgbcolor(0, 252, 0)), effects == 1);
  }
  // Two frames have been drawn by now, and the star has not moved from its column.
  EXPECT_EQ(hvezdyx[1], 500);
  form.hvezdycount = 0;
}

}  // namespace
