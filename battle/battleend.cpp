// The end of a battle: the result screens drawn over the running battle, and
// the exit that records the battle and goes back to the menu.
#include "battle/battleend.h"

#include <cmath>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/gamemath.h"
#include "platform/surface.h"

namespace {

constexpr TColor green = 32768, red = 255;

// part / whole * 100 in floating point can miss an exact half (23 of 40 gives
// 57.49999...); 100 * part is exact, so one division lands on the half.
int percentof(int32_t part, int32_t whole) { return whole != 0 ? Round(100.0 * part / whole) : 0; }

std::string percent(int share) { return std::to_string(share) + "%"; }

// The four shares of a battle: 1 evasion, 2 torpedoes, 3 pulse weapons, 4 shields.
const char* const battletitles[5] = {nullptr, "Uspesnost uhybnych manevru : ", "Uspesnost strelby torpedy : ",
                                     "Uspesnost strelby pulznimi zbranemi : ", "Uspesnost vyuziti stitu : "};

// A share of this battle in per cent, with the count it rests on: none
// without a count.
struct Share {
  int32_t base;
  int value;
};

Share battleshare(const Tlod& p, int k) {
  switch (k) {
    case 1: return {p.shotsatme, 100 - percentof(p.hitsonme, p.shotsatme)};
    case 2: return {p.torpedoesfired, percentof(p.torpedohits, p.torpedoesfired)};
    case 3: return {p.pulsefired, percentof(p.pulsehits, p.pulsefired)};
    default: return {p.startshields, armourpercent(p) > 98 ? 100 : 100 - percentof(p.endshields, p.startshields)};
  }
}

}  // namespace

int prestigelineoffset(int base, int32_t value) {
  double quarter = std::trunc(std::fabs(value / 4.0));
  int digits = 1;
  while (digits < 7 && quarter >= 10) quarter = std::trunc(quarter / 10), ++digits;
  return base + 5 * (digits - 1);
}

void TForm1::resultline(const std::string& text, TColor colour, int base, int32_t value, int y) {
  std::string line = text + std::to_string(Round(value / 4.0));
  surfacecanvas().Font.Color = colour;
  canvastextout(Round(surfacewidth() / 2.0) - prestigelineoffset(base, value), centery + y, line);
  resultlines.push_back(line);
}

void TForm1::resulttitle(const char* title, TColor colour, int offset, int32_t missionshare) {
  if (!drewresult) resultlines.clear();
  drewresult = resultshown = true;
  TCanvas& c = surfacecanvas();
  c.Brush.Color = 0;
  c.Font.Name = "haettenschweiler";
  c.Font.Size = 20;
  c.Font.Color = colour;
  canvastextout(Round(surfacewidth() / 2.0) - offset, centery + 40, title);
  resultlines.push_back(title);
  // The mission's own award counts on both outcomes: a gain as gained, a
  // penalty as lost.
  prestigegained = missionshare > 0 ? missionshare : 0;
  prestigelost = missionshare < 0 ? addsaturated(-(missionshare + 1), 1) : 0;  // -INT32_MIN does not fit
  for (int i = 1; i <= lodecount; ++i) {
    const Tlod* s = lode[i];
    if (!s || s->hull > 0) continue;
    if (s->side == 1) prestigelost = addsaturated(prestigelost, s->prestigevalue);
    if (s->side == 2) prestigegained = addsaturated(prestigegained, s->prestigevalue);
  }
  prestigetotal = addsaturated(prestigegained, -prestigelost);
}

void TForm1::prestigelines(bool completed) {
  if (prestigegained != 0) resultline("prestige gained : ", green, 75, prestigegained, 80);
  surfacecanvas().Font.Color = red;
  if (prestigelost != 0) resultline("prestige lost : ", red, 65, prestigelost, 120);
  if (prestigetotal != 0)
    resultline("prestige total : ", prestigetotal > 0 ? green : red, 70, prestigetotal, 160);
  else if (completed)
    resultline("prestige total : ", surfacecanvas().Font.Color, 70, 0, 160);
  TCanvas& c = surfacecanvas();
  c.Font.Name = "default";
  canvasrelease();
  c.Font.Size = 1;
}

void TForm1::resultscreens() {
  drewresult = false;
  Tlod* p = lode[1];
  if (!p) return;
  bool goalsmet = goalsdone == 1 && goalpending[0] == 0;
  bool won[2] = {goalsactive == 1 && goalsmet,
                 noenemyships == 1 && noenemyfighters == 1 && (goalsactive == 0 || goalsmet)};
  for (bool w : won) {
    if (!w) continue;
    p->missioncompleted = 1;
    resulttitle("MISSION COMPLETED", green, 80, missionprestige);
    prestigelines(true);
  }
  // Ships gone by warp have left the battle as surely as destroyed ones:
  // allies that warped out fight no more, and an enemy that got away with
  // nothing of its side left behind has won it.
  bool playergone = (noplayerships == 1 && noplayerfighters == 1) || sidegone[1] == 1;
  bool enemyaway = enemyescaped == 1 && noenemyships == 0 && (noenemyfighters == 0 || sidegone[2] == 1);
  if ((playergone && noenemyships == 0 && goalsdone == 0) || (playergone && noenemyfighters == 0 && goalsdone == 0) ||
      (enemyaway && goalsdone == 0) || goalpending[0] == 1) {
    p->missionfailed = 1;
    resulttitle("MISSION FAILED", red, 60, missionprestige);
    prestigelines(false);
  }
  if (playerescaped == 1) {
    p->missionnotcompleted = 1;
    resulttitle("MISSION NOT COMPLETED", red, 95, 0);
    prestigelines(false);
  }
}

void TForm1::battlepage() {
  for (int n = 1; n <= 59; ++n) textlines[n].clear();
  Tlod& p = *lode[1];
  p.endshields = Round(p.shields[1] + p.shields[2] + p.shields[3] + p.shields[4]);
  for (int k = 1; k <= 4; ++k) {
    textlines[3 * k - 2] = battletitles[k];
    Share share = battleshare(p, k);
    if (share.base != 0) textlines[3 * k - 1] = percent(share.value);
  }
  // Almost whole armour says the shields did their work, whatever they started with.
  if (armourpercent(p) > 98) textlines[11] = "100%";
}

void TForm1::recordbattlestats() {
  const Tlod& p = *lode[1];
  statwon = addsaturated(statwon, p.missioncompleted);
  statlost = addsaturated(statlost, p.missionfailed);
  statretreats = addsaturated(statretreats, p.missionnotcompleted);
  statdestroyed = addsaturated(statdestroyed, p.kills);
  statlostships = addsaturated(statlostships, p.losses);
  for (int k = 1; k <= 4; ++k) {
    Share share = battleshare(p, k);
    if (share.base != 0) {
      statsum[k] = addsaturated(statsum[k], share.value);
      statcount[k] = addsaturated(statcount[k], 1);
    }
    textlines[11 + 3 * k] = careersharetitles[k];
    textlines[12 + 3 * k] = careershare(*this, k);
  }
  textcount = 25;
}

namespace {

// A player file the exit cannot read is reported once and counts from zero,
// so the player can still leave the battle.
template <typename Read>
bool readorzero(const std::string& path, Read read) {
  try {
    files::TextReader f(path, fileformat::playerfile);
    read(f);
    return true;
  } catch (const FileError& e) {
    reporterror(e);
    return false;
  }
}

template <typename Write>
void writeorreport(Write write) {
  try {
    write();
  } catch (const FileError& e) {
    reporterror(e);
  }
}

}  // namespace

void TForm1::missionexit() {
  battlepage();
  const std::string& user = playername;
  // Whatever a result screen showed is credited, a result of the goals alone
  // too: the screen and the files must not disagree.
  bool prestigechanges = (noenemyships == 1 && noenemyfighters == 1) || (noplayerships == 1 && noplayerfighters == 1) ||
                         enemyescaped == 1 || playerescaped == 1 || resultshown;
  int32_t award = Round(prestigetotal / 4.0);

  // Everything is read before anything is written: a file that fails cannot
  // leave the battle half recorded, to be counted again at the next Q.
  int32_t career = rankprestige;
  if (!user.empty()) {
    // A file that fails halfway keeps none of the lines before the fault.
    if (!readorzero(playerfile(user, "stats.dat"), [this](files::TextReader& f) { readstats(f); })) {
      for (int k = 1; k <= 4; ++k) statsum[k] = statcount[k] = 0;
      statwon = statlost = statretreats = statdestroyed = statlostships = 0;
    }
    if (prestigechanges) {
      career = 0;
      readorzero(playerfile(user, "prestige.dat"), [&career](files::TextReader& f) {
        int32_t value = f.readint();
        career = checkedprestige(value, f.readint());
      });
    }
  }
  recordbattlestats();
  if (prestigechanges) {
    prestige = addsaturated(prestige, award);
    rankprestige = addsaturated(career, award);
  }
  if (!user.empty()) {
    writeorreport([this] { writestats(); });
    if (prestigechanges) {
      writeorreport([this] { writeprestigetemp(); });
      writeorreport([this, &user] { writeprestigefile(playerfile(user, "prestige.dat"), rankprestige, 0, 0); });
    }
  }

  if (ImageListLoading.count() > 0) ImageListLoading.remove(0);
  if (showpicture == 1 && ImageListBriefing.count() > 1) ImageListBriefing.remove(1);
  showtext = 0;
  showpicture = 0;
  Timer.Enabled = false;
  if (surfacewidth() == 800) fullscreen(1024, 768, 0);
  predspustmenutimer(1);
}
