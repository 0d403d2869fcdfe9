// The battle editor's frame: the order of its steps within the editor tick,
// the frame pieces and buttons, the rank, the settings and the statistics.
// Every step reads the mouse latches the tick clears at its end; a file error
// ends the tick in editorscreen, which clears them all the same.
#include <string>

#include "app/form.h"
#include "battle/view.h"
#include "frontend/editorlayout.h"
#include "frontend/ranks.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/surface.h"

// Indexed by the editorbutton values, so rows and enum must keep the same order. The last column
// replaces right in the lit test: the next button takes the mouse up to x 735 but lights only up
// to 715.
const EditorButton editorbuttons[editorbutton::count] = {
    {17, 18, 1, 374, 1, 128, 374, 392, 128},     {19, 20, 1, 394, 1, 128, 394, 412, 128},
    {21, 22, 1, 414, 1, 128, 414, 432, 128},     {23, 24, 1, 434, 1, 128, 434, 452, 128},
    {25, 26, 1, 454, 1, 128, 454, 472, 128},     {27, 28, 1, 494, 1, 128, 494, 512, 128},
    {29, 30, 1, 514, 1, 128, 514, 532, 128},     {32, 33, 19, 735, 19, 176, 735, 752, 176},
    {34, 35, 204, 735, 204, 362, 735, 752, 362}, {36, 37, 390, 735, 390, 514, 735, 752, 515},
    {38, 39, 600, 735, 600, 736, 735, 752, 716}, {40, 41, 747, 735, 747, 873, 735, 752, 872},
    {42, 43, 747, 705, 747, 872, 705, 722, 872},
};

bool inbutton(int button, int mx, int my, bool lit) {
  if (button < 0 || button >= editorbutton::count) return false;
  const EditorButton& b = editorbuttons[button];
  return within(mx, b.left, lit ? b.litright : b.right) && within(my, b.top, b.bottom);
}

// Kept as the bytes the canvas draws, converted once.
#define REFUSAL(name, text)                            \
  const std::string& name() {                          \
    static const std::string s = utf8tocp1250(text);   \
    return s;                                          \
  }
// Paints over the plain picture that editorpieces drew at the same place, so it must run later in
// the frame. The index is not checked here.
void drawlit(TDXImageList& pomobr, int button) {
  const EditorButton& b = editorbuttons[button];
  spritedraw(imageitem(pomobr, b.lit), b.x, b.y, 0);
}

namespace refusal {
REFUSAL(battleprestige, "Málo prestiže k přehrání této bitvy.")
REFUSAL(shipprestige, "Málo prestiže k zařazení této lodi do vaší flotily.")
REFUSAL(secondbase, "Na mapu nelze umístit více základen.")
REFUSAL(specialships, "Pouze admiralita má přístup ke specialním lodím")
REFUSAL(requiredprestige, "Požadovaná prestiž : ")
REFUSAL(battlename, "Zadejte název bitvy: nejvýše 16 znaků, bez \\ / :")
REFUSAL(battlefile, "Soubor bitvy nelze načíst.")
}  // namespace refusal
#undef REFUSAL

// Matches the whole first line, so text added to a refusal would stop the match. requiredprestige
// is left out because it stands on the second line. A new refusal has to be added here too.
bool isrefusal(const std::string& line1) {
  return line1 == refusal::battleprestige() || line1 == refusal::shipprestige() ||
         line1 == refusal::secondbase() || line1 == refusal::specialships() || line1 == refusal::battlename() ||
         line1 == refusal::battlefile();
}

namespace {

// The font stays set for later text; passing the canvas's own Font.Color changes name and size
// alone.
void setfont(const char* name, int size, TColor colour) {
  TCanvas& c = surfacecanvas();
  c.Font.Name = name;
  c.Font.Size = size;
  c.Font.Color = colour;
}

// Unused entries are null, and settingsbuttons skips them, leaving those panel lines as cleared.
struct EffectsText {
  const char* lines[4];
};
// By the new level: what the player gets, and what it costs.
const EffectsText effectstexts[4] = {
    {{"Všechny efekty jsou vypnuty."}},
    {{"Na mapě budou přítomny objekty (planety, mlhoviny atd.)", "To může zpomalit dobu načítání bitvy."}},
    {{"Na mapě budou přítomny objekty (planety, mlhoviny atd.)", "To může zpomalit dobu načítání bitvy.",
      "Jednoduché kouřové efekty jsou zapnuty.", "Plynulost hry by neměla být ovlivněna."}},
    {{"Na mapě budou přítomny objekty (planety, mlhoviny atd.)", "To může zpomalit dobu načítání bitvy.",
      "Složité kouřové efekty jsou zapnuty.", "Rychlost hry může být v některých chvílích snížena."}},
};

}  // namespace

// editorpieces goes first because the rest draws over it. emblems runs before carousel, so a newly
// clicked faction shows its ships in the same frame. maptools follows both because a click in
// either sets maptool to 1, and maptools then lights that tool.
void TForm1::editorframe() {
  editorpieces();
  editorrank();
  savebattle();
  if (!nazevbitvy.empty()) canvastextout(520, 740, nazevbitvy);
  selectbattle();
  loadbattle();
  emblems();
  textpanel();
  statsrankline();
  carousel();
  maptools();
  settingsbuttons();
}

void TForm1::editorpieces() {
  static const int frame[15][3] = {{2, 0, 0},     {3, 135, 108},  {4, 0, 140},    {5, 131, 140},  {6, 0, 280},
                                   {7, 135, 280}, {8, 0, 535},    {9, 133, 665},  {10, 590, 350}, {11, 590, 320},
                                   {12, 972, 350}, {13, 590, 625}, {14, 150, 315}, {15, 190, 325}, {16, 535, 315}};
  for (const auto& p : frame) spritedraw(imageitem(ImageListPomObr, p[0]), p[1], p[2], 0);
  for (const EditorButton& b : editorbuttons) spritedraw(imageitem(ImageListPomObr, b.plain), b.x, b.y, 0);
  spritedraw(imageitem(ImageListPomObr, 31), 1, 474, 0);
  surfacecanvas().Brush.Color = 0;
  setfont("haettenschweiler", 15, rgbcolor(0, 160, 255));
  static const char* const effects[4] = {"OFF", "MIN", "MED", "MAX"};
  static const int effectsx[4] = {145, 144, 143, 141};
  static const char* const sounds[5] = {"OFF", "25%", "50%", "75%", "100%"};
  // A level beyond the labels draws nothing, which keeps the index inside the arrays.
  if (effectslevel <= 3) canvastextout(effectsx[effectslevel], 732, effects[effectslevel]);
  if (soundslevel <= 4) canvastextout(329, 732, sounds[soundslevel]);
}

// The rank follows rankprestige, which placing ships leaves alone, while prestige falls with each
// purchase. The difference is shown as the player's fleet rating: 12000 against 9000 left gives
// 3000. It is taken in 64 bits so extreme values cannot overflow.
void TForm1::editorrank() {
  const Rank& rank = rankof(rankprestige);
  spritedraw(imageitem(ImageListPanel, rank.insignia), 20, rank.insignia == panelitem::pecky1 ? 701 : 698, rank.frame);
  setfont("haettenschweiler", 16, surfacecanvas().Font.Color);
  canvastextout(238, 664, "  PRESTIGE   " + std::to_string(prestige));
  // Comparing addresses works only while rankof returns a reference into ranks itself.
  canvastextout(&rank == &ranks[0] ? 150 : 130, 700, std::string(rank.name) + "     " + cp1250upper(playername));
  setfont("default", 1, surfacecanvas().Font.Color);
  canvastextout(205, 644, "Fleet rating : " + std::to_string(int64_t(rankprestige) - prestige));
  canvastextout(428, 644, "Fleet rating : " + std::to_string(enemyrating));
  TCanvas& c = surfacecanvas();
  // Black on blue for this label alone; the colours are then set for the text that later steps
  // draw.
  c.Brush.Color = editorblue;
  c.Font.Color = 0;
  canvastextout(830, 670, " Verze : QN2.5 2.00 - 5.12.");
  c.Brush.Color = 0;
  c.Font.Color = editorblue;
}

void TForm1::settingsbuttons() {
  using namespace editorbutton;
  const bool click = mouseleft == 1;
  if (inbutton(effects, mousex, mousey)) {
    drawlit(ImageListPomObr, effects);
    if (click) {
      playersound("confirm", 0);
      panelclear(textcount);
      textfirst = 0;
      textcount = 4;
      // Steps 0, 1, 2, 3 and back to 0. A larger value also becomes 0, so effectstexts is indexed
      // within its four rows.
      effectslevel = static_cast<uint8_t>(effectslevel >= 3 ? 0 : effectslevel + 1);
      for (int n = 0; n < 4; ++n)
        if (const char* line = effectstexts[effectslevel].lines[n]) textlines[n + 1] = utf8tocp1250(line);
      writesettings();
    }
  }
  if (inbutton(sounds, mousex, mousey)) {
    drawlit(ImageListPomObr, sounds);
    if (click) {
      playersound("confirm", 0);
      soundslevel = static_cast<uint8_t>(soundslevel >= 4 ? 0 : soundslevel + 1);
      writesettings();
    }
  }
  for (int b : {prev, next, save})
    if (inbutton(b, mousex, mousey, true)) drawlit(ImageListPomObr, b);
  if (inbutton(stats, mousex, mousey)) {
    drawlit(ImageListPomObr, stats);
    if (click) statspage();
  }
}

void TForm1::statspage() {
  playersound("confirm", 0);
  readrankprestige();
  readstats();
  for (int n = 1; n <= 59; ++n) textlines[n].clear();
  textlines[6] = "Prestige : " + std::to_string(rankprestige);
  for (int k = 1; k <= 4; ++k) {
    textlines[3 * k + 4] = careersharetitles[k];
    textlines[3 * k + 5] = careershare(*this, k);
  }
  const struct {
    const char* title;
    int32_t value;
  } counts[5] = {{"Pocet vyhranych bitev : ", statwon},
                 {"Pocet prohranych bitev : ", statlost},
                 {"Pocet Ustupu z bitvy : ", statretreats},
                 {"Pocet znicenych lodi : ", statdestroyed},
                 {"Pocet ztracenych lodi : ", statlostships}};
  for (int k = 0; k < 5; ++k) {
    textlines[19 + 3 * k] = counts[k].title;
    textlines[20 + 3 * k] = std::to_string(counts[k].value);
  }
  textfirst = 0;
  textcount = 34;
}

// Recognises the statistics page by its seventh line, with no flag of its own. The insignia has a
// fixed place on the screen, so it is drawn only while the panel is unscrolled.
void TForm1::statsrankline() {
  if (textlines[7] != careersharetitles[1] || textfirst != 0) return;
  const Rank& rank = rankof(rankprestige);
  spritedraw(imageitem(ImageListPanel, rank.insignia), 744, 347, rank.frame);
  textlines[4] = std::string(rank.statblanks, ' ') + rank.name + std::string(rank.statblanksafter, ' ');
}
