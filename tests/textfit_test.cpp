// Every fixed text of the layouts, rendered in the game's own faces, stays
// inside its room: up to the next column, field or bracket across, within its
// row's pitch down. The texts are the longest the game and its generated data
// put there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/form.h"
#include "battle/shiptypes.h"
#include "display/quote.h"
#include "frontend/editorlayout.h"
#include "frontend/factions.h"
#include "frontend/ranks.h"
#include "generateddata.h"
#include "platform/fonts.h"
#include "platform/imagelist.h"

namespace {

TFont font(const char* name, int size, int style = 0) {
  TFont f;
  f.Name = name;
  f.Size = size;
  f.Style = style;
  return f;
}

// The box a text covers when drawn: its glyphs on their opaque background.
struct Box {
  int width, height;
};
Box box(const TFont& f, const std::string& text) {
  auto img = textimage(f, 0, text);
  return {img->width, img->height};
}

// What the generated data puts in the fields: every type's class name and
// the names its pool gives, every description line of the text panel.
struct DataTexts {
  std::vector<std::string> classes, names, panel;
};

void readpanellines(const std::string& file, std::vector<std::string>& into) {
  files::TextReader f(file);
  while (!f.eof()) {
    std::string line = f.readline();
    if (line == "#") break;
    into.push_back(line);
  }
}

DataTexts datatexts() {
  DataTexts d;
  std::set<std::string> names;
  TForm1 form;
  for (int t = 0; t < shiptypecount; ++t) {
    for (int n = 0; n < 10; ++n) {
      Tlod ship(0, 255, 0, 0);
      form.namecounter = static_cast<uint8_t>(n);
      form.nameoffset = 0;
      form.nactilod(ship, typlodefile(t));
      if (n == 0) d.classes.push_back(ship.classname);
      names.insert(ship.name);
    }
    readpanellines("\\data\\game\\" + typlodefile(t) + ".txt", d.panel);
  }
  d.names.assign(names.begin(), names.end());
  for (const MenuFaction& m : menufactions)
    if (m.textfile) readpanellines(m.textfile, d.panel);
  std::filesystem::path scenarios = files::programfolder() / "data" / "scenarios";
  for (const auto& e : std::filesystem::directory_iterator(scenarios))
    if (e.path().extension() == ".dat") readpanellines("\\data\\scenarios\\" + e.path().filename().string(), d.panel);
  return d;
}

// A field: where its texts start and where the next thing on their line
// begins.
struct Field {
  const char* what;
  TFont font;
  int x, right;
  std::vector<std::string> texts;
};

void expectinside(const Field& f) {
  for (const std::string& text : f.texts)
    EXPECT_LE(f.x + box(f.font, text).width, f.right) << f.what << ": \"" << text << "\" from x " << f.x;
}

const TFont small = font("default", 8), panel = font("default", 1);
const TFont label = font("haettenschweiler", 15);

}  // namespace

class TextFit : public GeneratedData {};

TEST_F(TextFit, TheTargetStripAndTheShipListKeepEachTextInItsColumn) {
  DataTexts d = datatexts();
  ASSERT_GT(d.classes.size(), 80u);
  ASSERT_GT(d.names.size(), 100u);
  std::vector<std::string> labels = {"TARGET", "PLAYER"};
  for (int i = 2; i <= 40; ++i) labels.push_back("SHIP " + std::to_string(i));
  const std::vector<std::string> percents = {"100 %", "0 %", "-100 %"};
  const Field fields[] = {
      {"label", small, 10, 80, labels},
      {"ship name", small, 80, 230, d.names},
      {"class name", small, 230, 370, d.classes},
      {"shields", small, 370, 430, {"SHIELDS"}},
      {"fore letter", small, 430, 450, {"F"}},
      {"starboard letter", small, 450, 470, {"S"}},
      {"port letter", small, 470, 490, {"P"}},
      {"aft letter", small, 490, 510, {"A"}},
      {"armour", small, 520, 590, {"ARMOUR"}},
      {"armour per cent", small, 590, 650, percents},
      {"hull", small, 650, 705, {"HULL"}},
      {"hull per cent", small, 705, 770, percents},
      {"subsystem", small, 770, 860, {"SUBSYSTEM"}},
      {"subsystem name", small, 860, 1024 - 10,
       {"Primary hull", "Torpedo launchers", "Pulse cannons", "Beam weapons", "Engines", "Energy source", "Shields",
        "Tractor beam", "Sensors", "Cloaking device", "Cloaking"}},
  };
  for (const Field& f : fields) expectinside(f);
}

// The list's rows are 500 pixels shared by the ships, at most 16 each, in
// a font of the row's height less 8.
TEST_F(TextFit, EveryShipListRowKeepsItsTextAboveTheNext) {
  for (int ships : {1, 31, 32, 33, 35, 38, 40}) {
    int n = std::min(16, Round(500.0 / ships));
    EXPECT_LE(box(font("default", n - 8), "Durg\xB4Hal V class BB-WS gypq").height, n) << ships << " ships";
  }
}

// The screen columns free on both sides of column x within a button's
// picture drawn at bx: up to the first drawn pixels of its middle row.
struct Span {
  int left, right;
};
Span freecolumns(const char* picture, int bx, int x) {
  TPicture p = pictureload(std::string("\\data\\menu\\pavrel\\") + picture);
  auto drawn = [&](int sx) {
    int px = sx - bx;
    return px < 0 || px >= p.width || !p.black[static_cast<size_t>(p.height / 2 * p.width + px)];
  };
  Span s{x, x};
  while (!drawn(s.left - 1)) --s.left;
  while (!drawn(s.right)) ++s.right;
  return s;
}

TEST_F(TextFit, TheEditorsLabelsStayBetweenTheirBrackets) {
  const char* effects[4] = {"OFF", "MIN", "MED", "MAX"};
  const int effectsx[4] = {145, 144, 143, 141};
  for (int level = 0; level < 4; ++level) {
    Span room = freecolumns("effects.bmp", 19, effectsx[level]);
    EXPECT_LT(room.left, effectsx[level]) << effects[level];
    expectinside({"effects level", label, effectsx[level], room.right, {effects[level]}});
  }
  Span room = freecolumns("sounds.bmp", 204, 329);
  EXPECT_LT(room.left, 329);
  expectinside({"sound level", label, 329, room.right, {"OFF", "25%", "50%", "75%", "100%"}});
  // The battle name ends before NEXT: the shipped ones, and names the list
  // can hold, 16 characters before ".dat".
  std::vector<std::string> names = {"Convoy to Hesper.dat", "Operation Nimbus.dat", "Morrow Convoy II.dat",
                                    "Twin Gates Again.dat"};
  for (const auto& e : std::filesystem::directory_iterator(files::programfolder() / "data" / "scenarios"))
    if (e.path().extension() == ".dat") names.push_back(e.path().filename().string());
  ASSERT_GT(names.size(), 6u);
  expectinside({"battle name", panel, 520, 600, names});
}

TEST_F(TextFit, TheTextPanelKeepsItsLinesInsideItsFrame) {
  DataTexts d = datatexts();
  ASSERT_GT(d.panel.size(), 200u);
  std::vector<std::string> lines = d.panel;
  for (const char* line : {"Celkova uspesnost strelby pulznimi zbranemi : ", "Uspesnost strelby pulznimi zbranemi : ",
                           "Celkova uspesnost uhybnych manevru : ", "Pocet znicenych lodi : "})
    lines.push_back(line);
  for (const std::string* refusal :
       {&refusal::battleprestige(), &refusal::shipprestige(), &refusal::secondbase(), &refusal::specialships(),
        &refusal::battlename(), &refusal::battlefile()})
    lines.push_back(*refusal);
  // The scroll bar's rail begins at x 972.
  expectinside({"panel line", panel, 610, 972, lines});
  // Nineteen rows 15 pixels apart from y 345: each above the next, and the
  // last above the frame under the panel (item 13 at y 625), where its
  // picture first draws.
  EXPECT_LE(box(panel, "Pocet vyhranych bitev : gypq").height, 15);
  TPicture bottom = pictureload("\\data\\menu\\pavrel\\textbottom.bmp");
  int firstrow = 0;
  auto drawn = [&](int y) {
    for (int x = 0; x < bottom.width; ++x)
      if (!bottom.black[static_cast<size_t>(y * bottom.width + x)]) return true;
    return false;
  };
  while (firstrow < bottom.height && !drawn(firstrow)) ++firstrow;
  EXPECT_LE(345 + 18 * 15 + box(panel, "Pocet vyhranych bitev : gypq").height, 625 + firstrow);
}

// The statistics page centres the rank by its blanks over the insignia, a
// picture 100 pixels wide at x 744.
TEST_F(TextFit, TheStatisticsPageCentresEveryRankOverItsInsignia) {
  for (const Rank& rank : ranks) {
    double centre = 610 + box(panel, std::string(rank.statblanks, ' ') + rank.name).width -
                    box(panel, rank.name).width / 2.0;
    EXPECT_NEAR(centre, 744 + 50, 10) << rank.name;
  }
}

TEST_F(TextFit, QuoteRowsKeepTheirDescendersAboveTheNextRow) {
  for (int style : {0, static_cast<int>(fsItalic)}) {
    EXPECT_LE(box(font("haettenschweiler", 15, style), "\"Wrong, gypsy, quite: by the quay.\"").height, 20)
        << "style " << style;
  }
  for (int n = 1; n <= quotationcount; ++n) {
    const Quotation& q = quotation(n);
    for (const char* text : {q.line1, q.line2, q.author1, q.author2}) {
      TFont f = font("haettenschweiler", 15, text == q.line1 || text == q.line2 ? fsItalic : 0);
      expectinside({"quotation", f, 180, 1024, {text}});
    }
  }
}

// Mission texts stand in rows 15 pixels apart, the warp core's warning in
// rows 30 apart.
TEST_F(TextFit, MissionTextAndWarpCoreRowsKeepToTheirPitch) {
  EXPECT_LE(box(font("haettenschweiler", 10), "Destroy the raider, gypsy").height, 15);
  EXPECT_LE(box(font("haettenschweiler", 18), "WARP CORE gypq").height, 30);
}
