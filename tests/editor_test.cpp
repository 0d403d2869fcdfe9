// The battle editor and its fleet map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editorfixture.h"
#include "frontend/editorlayout.h"
#include "platform/cp1250.h"

namespace {

struct Paging {
  const char* name;
  int faction;
  std::vector<int> offsets;  // after the emblem, then after each click forward
};
std::ostream& operator<<(std::ostream& os, const Paging& p) { return os << p.name; }

class EditorPaging : public Editor, public ::testing::WithParamInterface<Paging> {};

// Forward adds 7 until the last offset: Aldemar goes 0, 7, 14, while Special goes 0, 7 and then 8,
// where another 7 would give 14.
TEST_P(EditorPaging, PagesSevenShipsAtATimeAndClampsAtTheEnd) {
  const Paging& c = GetParam();
  // Both amounts matter: the rank must exceed 500000 for faction 7 to open, and the prestige must
  // cover its ships for their slots to be chosen.
  form().prestige = form().rankprestige = 10000000;
  click(emblem(c.faction));
  ASSERT_EQ(form().selectedfaction, c.faction);
  for (size_t i = 0; i < c.offsets.size(); ++i) {
    if (i > 0) click(forwardarrow);
    EXPECT_EQ(form().carouseloffset, c.offsets[i]) << "after " << i << " clicks";
  }
  click(forwardarrow);  // the last page shows no forward arrow
  EXPECT_EQ(form().carouseloffset, c.offsets.back());
  // At the last offset slot 7 must hold the last type of the faction, which shows that the clamp
  // leaves no ship out of reach.
  click(slot(7));
  EXPECT_EQ(form().selectedtyplode, factionrange(c.faction, 1));
  click(backarrow);
  // Back takes off 7 from wherever the carousel stands, so Special goes from 8 to 1 and not to an
  // earlier page's offset.
  EXPECT_EQ(form().carouseloffset, c.offsets.back() - 7);
}

INSTANTIATE_TEST_SUITE_P(Factions, EditorPaging,
                         ::testing::Values(Paging{"Aldemar", 0, {0, 7, 14}}, Paging{"Special", 7, {0, 7, 8}}),
                         [](const auto& info) { return info.param.name; });

// Each emblem opens its faction's ships, from the first type to the last.
struct Faction {
  const char* name;
  int emblem, first, last;
};
std::ostream& operator<<(std::ostream& os, const Faction& f) { return os << f.name; }
class EditorFactions : public Editor, public ::testing::WithParamInterface<Faction> {};

TEST_P(EditorFactions, OpenTheirShipsFromFirstToLast) {
  const Faction& c = GetParam();
  form().prestige = form().rankprestige = 10000000;
  click(emblem(c.emblem));
  EXPECT_EQ(form().selectedfaction, c.emblem);
  EXPECT_EQ(form().selectedtyplode, c.first);
  const int shown = std::min(c.last - c.first + 1, 8);
  for (int page = 0; page < 3; ++page) click(forwardarrow);
  click({Round((1024 - 95.0 * shown) / 2 + 95 * (shown - 1)) + 95, 235});
  EXPECT_EQ(form().selectedtyplode, c.last);
}

INSTANTIATE_TEST_SUITE_P(Emblems, EditorFactions,
                         ::testing::Values(Faction{"Aldemar", 0, 0, 21}, Faction{"Vashtani", 1, 41, 50},
                                           Faction{"Essarid", 2, 55, 64}, Faction{"Obrenti", 3, 29, 37},
                                           Faction{"Xyloth", 4, 22, 28}, Faction{"Hesperane", 5, 38, 40},
                                           Faction{"Others", 6, 51, 54}, Faction{"Special", 7, 65, 80}),
                         [](const auto& info) { return info.param.name; });

// Type 40 is chosen first so that a hit on a fourth slot would show as another type, and a hit on
// the arrow as another offset.
TEST_F(Editor, AFactionOfThreeShipsShowsThreeCentredSlotsWithoutArrows) {
  click(emblem(5));
  click(slot(2));
  EXPECT_EQ(form().selectedtyplode, 40);
  click({749, 235});  // where a fourth slot would stand
  EXPECT_EQ(form().selectedtyplode, 40);
  click(forwardarrow);
  EXPECT_EQ(form().carouseloffset, 0);
}

// The chosen emblem stands at full brightness in its place in the row, and
// each slot shows its ship's picture at its place, the row centred.
TEST_F(Editor, EmblemsAndSlotsStandAtTheirPlaces) {
  struct Slot {
    int faction, type, x;
  };
  form().prestige = form().rankprestige = 10000000;
  for (const Slot& s : {Slot{0, 0, 192}, Slot{0, 3, 477}, Slot{5, 38, 430}, Slot{5, 39, 524}, Slot{5, 40, 620}}) {
    SCOPED_TRACE(std::to_string(s.faction) + " " + std::to_string(s.type));
    click(emblem(s.faction));
    moveto(nowhere);
    const int left = Round(s.faction * 102.0) + 150, right = Round((s.faction + 1) * 102.0) + 150;
    std::vector<uint16_t> before = pixels(left - 5, 0, 112, 112);
    spritedrawalpha(imageitem(form().ImageListZnaky, s.faction), left, 5, right, 107, 0, 255);
    EXPECT_EQ(pixels(left - 5, 0, 112, 112), before) << "the emblem";
    before = pixels(s.x - 5, 195, 80, 60);
    spritedraw(imageitem(form().ImageListPreviewShips, s.type), s.x, 200, 0);
    EXPECT_EQ(pixels(s.x - 5, 195, 80, 60), before) << "the slot";
  }
}

struct Gate {
  const char* name;
  int32_t rankprestige;
  bool open;
};
std::ostream& operator<<(std::ostream& os, const Gate& g) { return os << g.name; }
class EditorSpecialGate : public Editor, public ::testing::WithParamInterface<Gate> {};

// Faction 2 is chosen first, so a refusal has an earlier choice to keep and an opening has an
// emblem to release. The two cases stand on either side of the limit: 500000 is refused and 500001
// is let in.
TEST_P(EditorSpecialGate, OpensOnlyAboveTheRank) {
  form().rankprestige = GetParam().rankprestige;
  click(emblem(2));
  click(emblem(7));
  if (GetParam().open) {
    EXPECT_EQ(form().selectedfaction, 7);
    EXPECT_EQ(form().selectedtyplode, 65);
    EXPECT_EQ(form().znakselected[2], 0);
  } else {
    EXPECT_EQ(form().selectedfaction, 2);  // Essarid stays chosen
    EXPECT_EQ(form().textcount, 1);
    EXPECT_EQ(form().textlines[1], refusal::specialships());
    EXPECT_EQ(cp1250toutf8(form().textlines[1]), "Pouze admiralita má přístup ke specialním lodím");
    tick();  // the refusal is drawn red
    EXPECT_TRUE(any(pixels(610, 345, 300, 15), refusalred));
  }
}

INSTANTIATE_TEST_SUITE_P(Rank, EditorSpecialGate,
                         ::testing::Values(Gate{"At500000", 500000, false}, Gate{"At500001", 500001, true}),
                         [](const auto& info) { return info.param.name; });

// The rank opens the faction, but a prestige of 1000 is far below the price of type 65. Since the
// emblem already chose 65, the type alone cannot tell whether the slot took the click; the empty
// price line does.
TEST_F(Editor, ATopSecretSlotCannotBeChosen) {
  form().rankprestige = 500001;
  form().prestige = 1000;
  click(emblem(7));
  click(slot(0));  // type 65 costs 250000
  EXPECT_EQ(form().selectedtyplode, 65);  // as the emblem chose it, not by the slot
  EXPECT_TRUE(form().textlines[3].empty());
  EXPECT_TRUE(any(pixels(slot(0).x - 35, 200, 70, 20), refusalred));  // "TOP SECRET"
}

// A ship costing exactly the prestige left is affordable in the carousel:
// the special faction shows and gives it, an ordinary one leaves it unmarked.
TEST_F(Editor, TheCarouselCountsAShipCostingAllThePrestigeLeftAsAffordable) {
  form().rankprestige = 500001;
  const int32_t special = form().nactiprestige(66), ordinary = form().nactiprestige(3);
  for (int32_t less : {0, 1}) {
    SCOPED_TRACE(less);
    form().prestige = special - less;
    click(emblem(7));
    click(slot(1));
    EXPECT_EQ(form().selectedtyplode, less ? 65 : 66);
    form().prestige = ordinary - less;
    click(emblem(0));
    tick();
    const Point s = slot(3);
    EXPECT_EQ(any(pixels(s.x + 23, 248, 10, 10), refusalred), less == 1) << "the red mark of a ship too dear";
  }
}

// A slot answers a click in a square of the slot's width, below its picture too.
TEST_F(Editor, ASlotIsChosenInASquareBox) {
  click(emblem(0));
  click({slot(2).x, 269});
  EXPECT_EQ(form().selectedtyplode, 2);
  click({slot(3).x, 270});
  EXPECT_EQ(form().selectedtyplode, 2);
}

TEST_F(Editor, AShipSlotFillsThePanelWithItsTextAndPrice) {
  click(emblem(0));
  click(slot(2));
  EXPECT_EQ(form().textlines[3], "Prestige cost : " + std::to_string(form().nactiprestige(2)));
  EXPECT_EQ(form().textlines[1], "Quessalin class FF-ES");
  EXPECT_FALSE(form().textlines[4 + 1].empty());  // the description follows the price
  // textcount includes the end mark, so the line at that index is the "#" itself.
  EXPECT_EQ(form().textlines[form().textcount], "#");
}

// Unlike a special ship, an ordinary one can be looked at without the prestige for it; the refusal
// comes when it is put on the map.
TEST_F(Editor, AnUnaffordableShipOfAnOrdinaryFactionIsChosenButNotPlaced) {
  form().prestige = 0;
  click(emblem(0));
  click(slot(3));
  EXPECT_EQ(form().selectedtyplode, 3);
  EXPECT_EQ(form().textlines[3], "Prestige cost : " + std::to_string(form().nactiprestige(3)));
  click(playerhalf);
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(form().textlines[1], refusal::shipprestige());
}

struct FactionText {
  const char* name;
  std::string file;
  int count;
  const char* last;  // what the last panel line in use holds
};
std::ostream& operator<<(std::ostream& os, const FactionText& t) { return os << t.name; }
class EditorFactionText : public Editor, public ::testing::WithParamInterface<FactionText> {};

TEST_P(EditorFactionText, FillsThePanelToItsEndLine) {
  const FactionText& c = GetParam();
  hide("data/menu/Vashtani/vashtani.txt");
  put("data/menu/Vashtani/vashtani.txt", c.file);
  form().textlines[60] = "left over";
  click(emblem(1));
  EXPECT_EQ(form().textcount, c.count);
  EXPECT_EQ(form().textlines[c.count], c.last);
  EXPECT_EQ(form().textfirst, 0);
}

std::string numberedlines(int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += "line " + std::to_string(i) + "\r\n";
  return s;
}

INSTANTIATE_TEST_SUITE_P(Files, EditorFactionText,
                         ::testing::Values(FactionText{"EndLineCounts", "one\r\ntwo\r\n#\r\nafter\r\n", 3, "#"},
                                           FactionText{"WithoutEndLine", numberedlines(70), 60, "line 60"}),
                         [](const auto& info) { return info.param.name; });

struct Scroll {
  const char* name;
  int textcount, wheel;
  int first;  // textfirst after the wheel
};
std::ostream& operator<<(std::ostream& os, const Scroll& s) { return os << s.name; }
class EditorWheel : public Editor, public ::testing::WithParamInterface<Scroll> {};

TEST_P(EditorWheel, ScrollsThreeLinesANotchWithinThePanel) {
  const Scroll& c = GetParam();
  click(statsbutton);  // a page of 34 lines
  ASSERT_EQ(form().textcount, 34);
  form().textcount = c.textcount;
  moveto(panel);
  tick({"WHEEL " + std::to_string(c.wheel)});
  EXPECT_EQ(form().textfirst, c.first);
  tick();  // the turn was spent with its tick
  EXPECT_EQ(form().textfirst, c.first);
}

INSTANTIATE_TEST_SUITE_P(Notches, EditorWheel,
                         ::testing::Values(Scroll{"OneDown", 34, -1, 3}, Scroll{"TwoDown", 34, -2, 6},
                                           Scroll{"PastTheEnd", 34, -20, 15}, Scroll{"NeverPastLine57", 60, -20, 38},
                                           Scroll{"UpFromTheTop", 34, 1, 0}, Scroll{"ShortPageStays", 19, -1, 0},
                                           Scroll{"OverhangBelowThreeGoesToTheTop", 21, -1, 0},
                                           Scroll{"OverhangOfThree", 22, -1, 3}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Editor, ClicksScrollTheLongestPageToLine58AndBack) {
  click(statsbutton);
  form().textcount = 60;
  for (int i = 0; i < 20; ++i) click({700, 600});
  EXPECT_EQ(form().textfirst, 39);  // lines 40 to 58
  click({700, 400});
  EXPECT_EQ(form().textfirst, 36);
  for (int i = 0; i < 13; ++i) click({700, 400});
  EXPECT_EQ(form().textfirst, 0);  // up from line 4 to the top, and no further
  moveto(panel);
  tick({"WHEEL -20"});
  ASSERT_EQ(form().textfirst, 38);
  click({700, 600});  // the wheel's last place is past the clicks' last step
  EXPECT_EQ(form().textfirst, 38);
}

// A page of 34 lines stops at 34 - 19 = 15, the same place the wheel stops at.
TEST_F(Editor, ClicksStopWhenThePageEndsInTheLastRow) {
  click(statsbutton);
  for (int i = 0; i < 10; ++i) click({700, 600});
  EXPECT_EQ(form().textfirst, 15);  // lines 16 to 34
}

// The scroll bar: as long as the share of the page shown, where it is shown,
// and down to the panel's foot once the page's end is in view.
struct Bar {
  const char* name;
  int textcount, textfirst;
  int top, bottom;  // its first and last pixel rows
};
std::ostream& operator<<(std::ostream& os, const Bar& b) { return os << b.name; }
class EditorScrollBar : public Editor, public ::testing::WithParamInterface<Bar> {};

TEST_P(EditorScrollBar, ShowsThePartOfThePageInView) {
  const Bar& c = GetParam();
  click(statsbutton);
  form().textcount = c.textcount;
  form().textfirst = c.textfirst;
  tick();
  std::vector<int> rows;
  for (int y = 360; y < 620; ++y)
    if (surfacepixels()[y * surfacewidth() + 978] == to565(rgbcolor(128, 32, 117))) rows.push_back(y);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.front(), c.top);
  EXPECT_EQ(rows.back(), c.bottom);
  EXPECT_EQ(int(rows.size()), c.bottom - c.top + 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, EditorScrollBar,
                         ::testing::Values(Bar{"TopOfThePage", 34, 0, 383, 494}, Bar{"EndInView", 34, 15, 471, 585},
                                           Bar{"MiddleOfTheLongest", 60, 39, 513, 575}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Editor, BuyingAShipCostsItsPriceAndAnUnaffordableOneIsRefused) {
  const int32_t price = form().nactiprestige(17);
  // Five above the price is enough for one ship and leaves 5, so the next click on the same half
  // must be refused and change neither fleet nor prestige.
  form().prestige = price + 5;
  place(17, playerhalf);
  EXPECT_EQ(fleet(1), std::vector<int>{17});
  EXPECT_EQ(form().prestige, 5);
  EXPECT_EQ(form().fleetcost, price);
  click(playerhalf);  // the second one is too dear
  EXPECT_EQ(fleet(1), std::vector<int>{17});
  EXPECT_EQ(form().prestige, 5);
  EXPECT_EQ(form().textlines[1], refusal::shipprestige());
  EXPECT_EQ(form().textlines[2], refusal::requiredprestige() + std::to_string(price));
  click(enemyhalf);  // the enemy's ships cost nothing, they raise its rating
  EXPECT_EQ(fleet(2), std::vector<int>{17});
  EXPECT_EQ(form().enemyrating, price);
  EXPECT_EQ(form().prestige, 5);
  click(removetool);
  tick();
  click(mapship(1, 1));  // the refund is the current price
  EXPECT_EQ(form().prestige, price + 5);
  EXPECT_EQ(form().fleetcost, 0);
}

// The prestige left against the price, at the edge: the player's purse is
// price x numerator / denominator + extra.
struct Purse {
  const char* name;
  int numerator, denominator, extra;
  bool bought;
};
std::ostream& operator<<(std::ostream& os, const Purse& p) { return os << p.name; }
class EditorPurse : public Editor, public ::testing::WithParamInterface<Purse> {};

TEST_P(EditorPurse, BuysAShipOnlyWhenThePrestigeLeftCoversItsPrice) {
  const Purse& c = GetParam();
  const int32_t price = form().nactiprestige(17);
  ASSERT_GT(price, 3);
  const int32_t purse = price * c.numerator / c.denominator + c.extra;
  form().prestige = purse;
  place(17, playerhalf);
  if (c.bought) {
    EXPECT_EQ(fleet(1), std::vector<int>{17});
    EXPECT_EQ(form().prestige, purse - price);
    EXPECT_EQ(form().fleetcost, price);
  } else {
    EXPECT_EQ(form().shipsonmap, 0);
    EXPECT_EQ(form().prestige, purse);
    EXPECT_EQ(form().fleetcost, 0);
    EXPECT_EQ(form().textlines[1], refusal::shipprestige());
    EXPECT_EQ(form().textlines[2], refusal::requiredprestige() + std::to_string(price));
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, EditorPurse,
                         ::testing::Values(Purse{"AllThePrestigeLeft", 1, 1, 0, true},
                                           Purse{"OneShort", 1, 1, -1, false},
                                           Purse{"TwoThirdsOfThePrice", 2, 3, 0, false},
                                           Purse{"TwiceThePrice", 2, 1, 0, true}),
                         [](const auto& info) { return info.param.name; });

struct Ghost {
  const char* name;
  int player, enemy;
  bool drawn;
};
std::ostream& operator<<(std::ostream& os, const Ghost& g) { return os << g.name; }
class EditorGhost : public Editor, public ::testing::WithParamInterface<Ghost> {};

// Nine ships, 5 and 4, show the ghost and take a tenth; 5 and 5 show none and take none. With 9 on
// the player's side the ghost still shows, but the click adds nothing, because that side is full.
TEST_P(EditorGhost, FollowsTheMouseUntilTheMapHoldsTenShips) {
  const Ghost& c = GetParam();
  ineditor(std::vector<int>(c.player, 2), std::vector<int>(c.enemy, 2));
  form().prestige = 100000;
  const Point at{300, 360};
  moveto(nowhere);
  // The same patch of map without the mouse over it. Any difference after the mouse moves there
  // counts as the ghost.
  const std::vector<uint16_t> without = pixels(at.x - 35, at.y - 25, 70, 50);
  moveto(at);
  EXPECT_EQ(pixels(at.x - 35, at.y - 25, 70, 50) != without, c.drawn);
  click(at);
  EXPECT_EQ(form().fleetcount[1], c.player + (c.drawn && c.player < 9 ? 1 : 0));
  EXPECT_EQ(form().shipsonmap, c.player + c.enemy + (c.drawn && c.player < 9 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Ships, EditorGhost,
                         ::testing::Values(Ghost{"Nine", 5, 4, true}, Ghost{"Ten", 5, 5, false},
                                           Ghost{"NineOnOneSide", 9, 0, true}),
                         [](const auto& info) { return info.param.name; });

struct Bases {
  const char* name;
  int first, second;  // base types
  Point firsthalf, secondhalf;
};
std::ostream& operator<<(std::ostream& os, const Bases& b) { return os << b.name; }
class EditorBases : public Editor, public ::testing::WithParamInterface<Bases> {};

// The first base goes on, the second is refused with its own text, and an ordinary ship is still
// accepted. Once the first base is removed, the second one fits, so the map again holds two ships.
TEST_P(EditorBases, OneBaseOnTheWholeMapUntilItIsRemoved) {
  const Bases& c = GetParam();
  form().prestige = 1000000;
  place(c.first, c.firsthalf);
  place(c.second, c.secondhalf);
  EXPECT_EQ(form().shipsonmap, 1);
  EXPECT_EQ(form().textlines[1], refusal::secondbase());
  place(2, c.secondhalf);  // a ship that is no base goes on
  EXPECT_EQ(form().shipsonmap, 2);
  click(removetool);
  // The base was placed first, so it is ship 1 of its side. The side is told by comparing the x of
  // its half with that of the player's half.
  click(mapship(c.firsthalf.x == playerhalf.x ? 1 : 2, 1));
  place(c.second, c.secondhalf);
  EXPECT_EQ(form().shipsonmap, 2);
  EXPECT_EQ(form().basechosen, 1);
}

// The block covers the whole map, so the cases try the two bases on opposite sides in both orders
// and together on one side.
INSTANTIATE_TEST_SUITE_P(Sides, EditorBases,
                         ::testing::Values(Bases{"EnemyThenPlayer", 19, 34, enemyhalf, playerhalf},
                                           Bases{"PlayerThenEnemy", 4, 60, playerhalf, enemyhalf},
                                           Bases{"SameSide", 48, 4, enemyhalf, enemyhalf}),
                         [](const auto& info) { return info.param.name; });

// Types 19 and 4 are both bases, so the second placement succeeds only if the reset also forgets
// the first.
TEST_F(Editor, EmptyingTheMapLiftsTheBaseBlock) {
  form().prestige = 1000000;
  place(19, enemyhalf);
  click(resetbutton);
  EXPECT_EQ(form().shipsonmap, 0);
  place(4, playerhalf);
  EXPECT_EQ(fleet(1), std::vector<int>{4});
}

// The enemy's rating never goes below 0 when its last ship leaves the map.
struct Rating {
  const char* name;
  std::vector<int> enemies;
  int32_t before;
  // When set, the rating is expected to be 0; otherwise it is the old rating less the price, even
  // below 0.
  bool clamped;
};
std::ostream& operator<<(std::ostream& os, const Rating& r) { return os << r.name; }
class EditorEnemyRating : public Editor, public ::testing::WithParamInterface<Rating> {};

// From a rating of 10, removing the only enemy gives 0, but removing one of two leaves 10 less the
// price as it is, since the clamp belongs to the last enemy ship. From 100000 the last ship's
// price is just taken off.
TEST_P(EditorEnemyRating, DropsByThePriceOfTheShipRemoved) {
  const Rating& c = GetParam();
  ineditor({0}, c.enemies);
  form().enemyrating = c.before;
  tick();
  click(removetool);
  click(mapship(2, 1));
  ASSERT_EQ(form().fleetcount[2], int(c.enemies.size()) - 1);
  EXPECT_EQ(form().enemyrating, c.clamped ? 0 : c.before - form().nactiprestige(c.enemies[0]));
}

INSTANTIATE_TEST_SUITE_P(Ships, EditorEnemyRating,
                         ::testing::Values(Rating{"LastShipClamps", {41}, 10, true},
                                           Rating{"OneOfTwoMayGoNegative", {41, 42}, 10, false},
                                           Rating{"LastShipAboveZero", {41}, 100000, false}),
                         [](const auto& info) { return info.param.name; });

// A change of the map leaves the battle file it came from, and its text.
struct Change {
  const char* name;
  std::string battle;
  bool remove;  // else a ship is placed
};
std::ostream& operator<<(std::ostream& os, const Change& c) { return os << c.name; }
class EditorMapChange : public Editor, public ::testing::WithParamInterface<Change> {};

// The map starts with one ship a side, so a removal leaves 1 and a placement makes 3. With a
// battle name the change clears the name and cuts the panel to one line; without one the chosen
// ship's text must survive.
TEST_P(EditorMapChange, LeavesTheBattleFile) {
  const Change& c = GetParam();
  choose(2);
  ineditor({0}, {41}, {1});
  form().nazevbitvy = c.battle;
  // The chosen ship's description, which must not be empty, or the later comparison would prove
  // nothing.
  const std::string line5 = form().textlines[5];
  ASSERT_FALSE(line5.empty());
  tick();
  if (c.remove) {
    click(removetool);
    click(mapship(2, 1));
  } else {
    click(playerhalf);
  }
  ASSERT_EQ(form().shipsonmap, c.remove ? 1 : 3);
  EXPECT_EQ(form().nazevbitvy, "");
  if (c.battle.empty()) {
    EXPECT_EQ(form().textlines[5], line5);  // the ship's text stays
  } else {
    EXPECT_EQ(form().textlines[5], "");
    EXPECT_EQ(form().textcount, 1);
    EXPECT_EQ(form().textfirst, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, EditorMapChange,
                         ::testing::Values(Change{"PlacedFromABattle", "convoy", false},
                                           Change{"RemovedFromABattle", "convoy", true},
                                           Change{"PlacedWithoutABattle", "", false}),
                         [](const auto& info) { return info.param.name; });

// The remove tool is taken up again before each choice, so the emblem and the slot each have to
// switch back to tool 1 by themselves.
TEST_F(Editor, ChoosingAFactionOrAShipTakesUpTheAddTool) {
  ineditor({0}, {41});
  click(removetool);
  click(emblem(1));
  EXPECT_EQ(form().maptool, 1);
  click(removetool);
  click(slot(1));
  EXPECT_EQ(form().maptool, 1);
  EXPECT_EQ(form().selectedtyplode, 42);
}

// The click that chooses another emblem already counts as the first step, 255 to 245. Then
// alpha[i] is 245 - 10 * i: 195 at 5 and 95 at 15, where it stays for the remaining ticks.
TEST_F(Editor, AnEmblemLeftFadesTenATickDownTo95) {
  click(emblem(2));
  EXPECT_EQ(form().znakalpha[2], 255);
  click(emblem(0));
  std::vector<int> alpha{form().znakalpha[2]};
  for (int i = 0; i < 17; ++i) {
    tick();
    alpha.push_back(form().znakalpha[2]);
  }
  EXPECT_EQ(alpha.front(), 245);
  EXPECT_EQ(alpha[5], 195);
  EXPECT_EQ(alpha[15], 95);
  EXPECT_EQ(alpha.back(), 95);
  EXPECT_EQ(form().znakalpha[0], 255);
}

// Targets are enemy numbers from 1, with 0 for none. With enemy 2 gone, 2 becomes 0, 3 becomes 2
// and 1 stays, so {2, 3, 1, 2} turns into {0, 2, 1, 0}.
TEST_F(Editor, RemovingEnemyTwoOfThreeRenumbersThePlayersTargets) {
  ineditor({0, 1, 2, 3}, {41, 42, 43}, {2, 3, 1, 2});
  form().enemyrating = 5000;
  tick();
  click(removetool);
  click(mapship(2, 2));
  EXPECT_EQ(fleet(2), (std::vector<int>{41, 43}));
  EXPECT_EQ(targets(), (std::vector<int>{0, 2, 1, 0}));
  EXPECT_EQ(form().enemyrating, 5000 - form().nactiprestige(42));
  click(mapship(1, 1));  // a player ship takes its target along
  EXPECT_EQ(fleet(1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(targets(), (std::vector<int>{2, 1, 0}));
}

TEST_F(Editor, AutoTargetRotatesThroughTheEnemies) {
  ineditor({0, 0, 0}, {41, 42});
  tick();
  click(autotargettool);
  click(playerhalf);
  EXPECT_EQ(targets(), (std::vector<int>{1, 2, 1}));
  click(enemyhalf);
  EXPECT_EQ(targets(), (std::vector<int>{2, 1, 2}));
  click(playerhalf);  // the rotation starts over once it passed the last enemy
  EXPECT_EQ(targets(), (std::vector<int>{1, 2, 1}));
  click(playerhalf);
  EXPECT_EQ(targets(), (std::vector<int>{2, 1, 2}));
}

// With no enemies there is no number to wrap at, so each target must come out as 0.
TEST_F(Editor, AutoTargetWithoutEnemiesGivesNoTargets) {
  ineditor({0, 0}, {});
  tick();
  click(autotargettool);
  click(playerhalf);
  EXPECT_EQ(targets(), (std::vector<int>{0, 0}));
}

// The map area's edges and the split between the halves, at a third of the
// display's width (341.33).
TEST_F(Editor, AShipGoesOnTheHalfUnderTheMouseInsideTheMapArea) {
  struct Row {
    Point at;
    int side;  // 0: nothing placed
  };
  form().prestige = 1000000;
  for (const Row& r : {Row{{341, 470}, 1}, Row{{342, 470}, 2}, Row{{171, 470}, 1}, Row{{170, 470}, 0},
                       Row{{499, 470}, 2}, Row{{500, 470}, 0}, Row{{250, 345}, 1}, Row{{250, 344}, 0},
                       Row{{420, 623}, 2}, Row{{420, 624}, 0}}) {
    SCOPED_TRACE(std::to_string(r.at.x) + ", " + std::to_string(r.at.y));
    ineditor({}, {});
    click(r.at);
    EXPECT_EQ(form().fleetcount[1], r.side == 1 ? 1 : 0);
    EXPECT_EQ(form().fleetcount[2], r.side == 2 ? 1 : 0);
  }
}

// The player's column at x 234, the enemy's at 490, each centred on the map,
// and every ship drawn where it stands.
TEST_F(Editor, TheFleetsStandInTwoColumnsCentredOnTheMap) {
  struct Ship {
    int side, number;
    Point at;
  };
  const Ship ships[] = {{1, 1, {234, 484}}, {2, 1, {490, 450}}, {2, 2, {490, 486}}, {2, 3, {490, 520}}};
  auto box = [this](Point p) { return pixels(p.x - 23, p.y - 16, 46, 32); };
  moveto(nowhere);
  ineditor({}, {});
  tick();
  std::vector<std::vector<uint16_t>> ground;
  for (const Ship& s : ships) ground.push_back(box(s.at));
  ineditor({0}, {41, 42, 43});
  tick();
  for (size_t n = 0; n < std::size(ships); ++n) {
    const Ship& s = ships[n];
    SCOPED_TRACE("side " + std::to_string(s.side) + " ship " + std::to_string(s.number));
    EXPECT_EQ(mapship(s.side, s.number).x, s.at.x);
    EXPECT_EQ(mapship(s.side, s.number).y, s.at.y);
    EXPECT_NE(box(s.at), ground[n]);
  }
}

// A map ship answers the TARGET and REMOVE tools inside 0.325 of a slot
// around where it stands: 23 pixels across either way, 16 up or down, edges
// excluded.
struct Hit {
  const char* name;
  int dx, dy;
  bool removes;
};
std::ostream& operator<<(std::ostream& os, const Hit& h) { return os << h.name; }
class EditorHitBox : public Editor, public ::testing::WithParamInterface<Hit> {};

TEST_P(EditorHitBox, TakesAShipOnlyInsideItsBox) {
  const Hit& c = GetParam();
  ineditor({0}, {41});
  tick();
  click(removetool);
  const Point at = mapship(1, 1);
  ASSERT_EQ(at.x, 234);
  click({at.x + c.dx, at.y + c.dy});
  EXPECT_EQ(form().fleetcount[1], c.removes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, EditorHitBox,
                         ::testing::Values(Hit{"Centre", 0, 0, true}, Hit{"LeftInside", -22, 0, true},
                                           Hit{"LeftEdge", -23, 0, false}, Hit{"RightInside", 22, 0, true},
                                           Hit{"RightEdge", 23, 0, false}, Hit{"TopInside", 0, -15, true},
                                           Hit{"TopEdge", 0, -16, false}, Hit{"BottomInside", 0, 15, true},
                                           Hit{"BottomEdge", 0, 16, false}),
                         [](const auto& info) { return info.param.name; });

// Each target line joins a player ship to its enemy; a target past the
// enemies draws none.
TEST_F(Editor, TargetLinesJoinEachShipToItsTarget) {
  moveto(nowhere);
  auto redat = [this](Point p) { return any(pixels(p.x, p.y - 1, 1, 3), rgbcolor(255, 0, 0)); };
  ineditor({0}, {41}, {1});
  tick();
  tick();  // the lines join where the ships stood in the tick before
  EXPECT_TRUE(redat({362, 484}));  // halfway from (234, 484) to (490, 484)
  ineditor({0}, {41}, {0});
  tick();
  const std::vector<uint16_t> untargeted = pixels(0, 0, 500, 500);
  EXPECT_FALSE(redat({362, 484}));
  ineditor({0}, {41}, {9});
  tick();
  EXPECT_EQ(pixels(0, 0, 500, 500), untargeted);
}

// The ghost and the ships of the map face the enemy: right on the player's
// side, left on the enemy's.
TEST_F(Editor, ShipsOnTheMapFaceEachOther) {
  auto drawnfacing = [this](int type, Point at, int w, int h, int angle) {
    const std::vector<uint16_t> before = pixels(at.x - 40, at.y - 30, 80, 60);
    spritedrawrotated(imageitem(form().ImageListPreviewShips, type), at.x, at.y, w, h, 0, 0.5, 0.5, angle);
    return pixels(at.x - 40, at.y - 30, 80, 60) == before;
  };
  form().prestige = 1000000;
  ineditor({12}, {12});
  choose(13);
  for (auto [at, angle] : {std::pair{Point{300, 380}, 0}, {Point{400, 380}, 128}}) {  // clear of the fleets
    moveto(at);
    EXPECT_TRUE(drawnfacing(13, at, 70, 50, angle)) << "the ghost at " << at.x;
    EXPECT_FALSE(drawnfacing(13, at, 70, 50, 128 - angle)) << "the ghost at " << at.x << " the other way";
  }
  moveto(nowhere);
  EXPECT_TRUE(drawnfacing(12, mapship(1, 1), 46, 32, 0));
  EXPECT_TRUE(drawnfacing(12, mapship(2, 1), 46, 32, 128));
}

// What each action of the editor sounds like, at any sound level but OFF:
// the sounds that begin with the action's click.
struct Action {
  const char* name;
  Point tool;  // clicked before, when not nowhere
  bool atship;  // the click goes to the first player ship, else to `at`
  Point at;
  const char* sound;  // empty: none
  int soundslevel = 1;
  int32_t prestige = 100000, rankprestige = 100000;
  int selected = 0;  // the ship type chosen
  uint8_t basechosen = 0;
  bool player = false;  // a player with the files the settings and statistics take
  int textcount = 0, textfirst = 0;  // lines on the panel, lines scrolled away
};
std::ostream& operator<<(std::ostream& os, const Action& a) { return os << a.name; }
class EditorSounds : public Editor, public ::testing::WithParamInterface<Action> {};

TEST_P(EditorSounds, AreTheActionsOwn) {
  const Action& c = GetParam();
  ineditor({0}, {41});
  form().soundslevel = c.soundslevel;
  form().prestige = c.prestige;
  form().rankprestige = c.rankprestige;
  form().selectedtyplode = c.selected;
  form().basechosen = c.basechosen;
  form().textcount = c.textcount;
  form().textfirst = c.textfirst;
  if (c.player) pilot(30000);
  tick();
  if (c.tool.x != nowhere.x || c.tool.y != nowhere.y) click(c.tool);
  EXPECT_EQ(soundsof(c.atship ? mapship(1, 1) : c.at), c.sound);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, EditorSounds,
    ::testing::Values(Action{"ToolButton", nowhere, false, targettool, "beep"},
                      Action{"Reset", nowhere, false, resetbutton, "back"},
                      Action{"ResetWithSoundOff", nowhere, false, resetbutton, "", 0},
                      Action{"Emblem", nowhere, false, emblem(2), "beep"},
                      Action{"SpecialEmblemRefused", nowhere, false, emblem(7), "notavailable", 1, 100000, 0},
                      Action{"PlaceAShip", nowhere, false, playerhalf, "beep"},
                      Action{"ShipTooDear", nowhere, false, playerhalf, "notavailable", 1, 0},
                      Action{"SecondBase", nowhere, false, playerhalf, "notavailable", 1, 100000, 100000, 19, 1},
                      Action{"RemoveAShip", removetool, true, nowhere, "beep"},
                      Action{"PickAShipToTarget", targettool, true, nowhere, ""},
                      Action{"AutoTarget", autotargettool, false, playerhalf, "confirm"},
                      Action{"Exit", nowhere, false, {60, 523}, "confirm"},
                      Action{"CarouselArrow", nowhere, false, forwardarrow, "beep"},
                      Action{"CarouselSlot", nowhere, false, {417, 235}, "beep"},
                      Action{"PanelDown", nowhere, false, {700, 600}, "beep", 1, 100000, 100000, 0, 0, false, 34},
                      Action{"PanelUp", nowhere, false, {700, 400}, "beep", 1, 100000, 100000, 0, 0, false, 34, 3},
                      Action{"Effects", nowhere, false, effectsbutton, "confirm", 1, 100000, 100000, 0, 0, true},
                      Action{"Sounds", nowhere, false, soundsbutton, "confirm", 1, 100000, 100000, 0, 0, true},
                      Action{"SoundsFromOff", nowhere, false, soundsbutton, "", 0, 100000, 100000, 0, 0, true},
                      Action{"Statistics", nowhere, false, statsbutton, "confirm", 1, 100000, 100000, 0, 0, true}),
    [](const auto& info) { return info.param.name; });

// On an empty map the add tool stays. With ships on it the tools go round from 1 through 2, 3 and
// 4 and back to 1.
TEST_F(Editor, RightClicksCycleTheToolsExceptOnAnEmptyMap) {
  click(nowhere, true);
  EXPECT_EQ(form().maptool, 1);
  ineditor({0}, {41});
  std::vector<int> tools;
  for (int i = 0; i < 4; ++i) {
    click(nowhere, true);
    tools.push_back(form().maptool);
  }
  EXPECT_EQ(tools, (std::vector<int>{2, 3, 4, 1}));
}

// Picking the second ship clears its old target at once, {1, 1} to {1, 0}, and it waits until an
// enemy is clicked. The ship then takes enemy 2, and targetingship returns to 0, which means no
// ship waits.
TEST_F(Editor, TheTargetToolDrawsAYellowLineUntilAnEnemyIsPicked) {
  ineditor({0, 0}, {41, 42}, {1, 1});
  tick();
  click(targettool);
  click(mapship(1, 2));
  EXPECT_EQ(targets(), (std::vector<int>{1, 0}));
  moveto({300, 600});
  // The patch starts at the picked ship and reaches down and right, towards the mouse, so it
  // covers the start of the line.
  EXPECT_TRUE(any(pixels(mapship(1, 2).x, mapship(1, 2).y, 60, 120), rgbcolor(255, 255, 0)));
  click(mapship(2, 2));
  EXPECT_EQ(targets(), (std::vector<int>{1, 2}));
  EXPECT_EQ(form().targetingship, 0);
}

// The waiting ship is kept by its place in the fleet. When ship 1 is removed, the picked ship 3
// becomes ship 2, and the pick must move with it.
TEST_F(Editor, TheShipWaitingForItsTargetMovesWithItsFleet) {
  ineditor({0, 1, 2}, {41, 42}, {1, 1, 1});
  tick();
  click(targettool);
  click(mapship(1, 3));
  click(removetool);
  click(mapship(1, 1));
  click(targettool);
  click(mapship(2, 2));
  EXPECT_EQ(fleet(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(targets(), (std::vector<int>{1, 2}));  // the ship picked, now second, took the enemy
  click(mapship(1, 1));
  click(removetool);
  click(mapship(1, 1));  // the picked ship leaves the map: nothing waits
  click(targettool);
  // Had the pick outlived its ship, the one now in place 1 would take enemy 1 here instead of
  // keeping its target 2.
  click(mapship(2, 1));
  EXPECT_EQ(fleet(1), (std::vector<int>{2}));
  EXPECT_EQ(targets(), (std::vector<int>{2}));
}

struct Setting {
  const char* name;
  Point button;
  int clicks;
  int sounds, effects;  // the levels after the clicks, from 1 and 2
  const char* line1;
};
std::ostream& operator<<(std::ostream& os, const Setting& s) { return os << s.name; }
class EditorSettings : public Editor, public ::testing::WithParamInterface<Setting> {};

// Each click raises a level by one and wraps after the highest. Sounds go 1, 2, 3, 4, 0 in four
// clicks; effects go 2, 3, 0 in two. The file holds both levels, sounds first, whichever button
// was clicked.
TEST_P(EditorSettings, CycleAndAreWrittenForThePlayer) {
  const Setting& c = GetParam();
  UserEdit.Text = form().playername = "pilot";
  form().soundslevel = 1;
  form().effectslevel = 2;
  for (int i = 0; i < c.clicks; ++i) click(c.button);
  EXPECT_EQ(form().soundslevel, c.sounds);
  EXPECT_EQ(form().effectslevel, c.effects);
  EXPECT_EQ(get("data/settings/pilotsettings.dat"), std::to_string(c.sounds) + "\r\n" + std::to_string(c.effects) + "\r\n");
  EXPECT_EQ(cp1250toutf8(form().textlines[1]), c.line1);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EditorSettings,
    ::testing::Values(Setting{"SoundsOnce", soundsbutton, 1, 2, 2, ""}, Setting{"SoundsWrap", soundsbutton, 4, 0, 2, ""},
                      Setting{"EffectsToMax", effectsbutton, 1, 1, 3, "Na mapě budou přítomny objekty (planety, mlhoviny atd.)"},
                      Setting{"EffectsOff", effectsbutton, 2, 1, 0, "Všechny efekty jsou vypnuty."}),
    [](const auto& info) { return info.param.name; });

// The sound level the editor sets is what the battle plays at: OFF silences
// it and keeps the last attenuation.
TEST_F(Editor, EachSoundLevelGivesTheBattlesSwitchAndAttenuation) {
  UserEdit.Text = form().playername = "pilot";
  form().soundslevel = 1;
  tick();
  std::vector<std::pair<int, int>> seen{{form().soundon, form().soundattenuation}};
  for (int i = 0; i < 5; ++i) {
    click(soundsbutton);
    tick();
    seen.push_back({form().soundon, form().soundattenuation});
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 2000}, {1, 1500}, {1, 1000}, {1, 500}, {0, 500}, {1, 2000}}));
}

// The editor ends what a battle left running: the tractor's loop and both
// stasis flags.
TEST_F(Editor, ATickStopsTheTractorSoundAndClearsStasis) {
  form().stasis1 = form().stasis2 = 1;
  soundplay(soundfind("tractor"));
  ASSERT_GT(soundplaying(soundfind("tractor")), 0);
  tick();
  EXPECT_EQ(soundplaying(soundfind("tractor")), 0);
  EXPECT_EQ(form().stasis1, 0);
  EXPECT_EQ(form().stasis2, 0);
}

// The first two numbers of the statistics, 150 and 2, appear as 75%, which is 150 / 2. The torpedo
// line stays empty because its counts are 0. The last five, 3, 1, 0, 7 and 2, stand three panel
// lines apart, from 20 to 32.
TEST_F(Editor, TheStatisticsPageShowsTheFilesWithTheRankAboveThem) {
  UserEdit.Text = form().playername = "pilot";
  // The second line must be the check value of the first, or the file is not accepted and no
  // prestige or rank comes from it.
  put("data/settings/pilotprestige.dat", "30000\r\n" + std::to_string(checkvalue(30000)) + "\r\n0\r\n0\r\n");
  put("data/settings/pilotstats.dat", "150\r\n2\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n1\r\n0\r\n7\r\n2\r\n");
  click(statsbutton);
  tick();
  const TForm1& f = form();
  EXPECT_EQ(f.rankprestige, 30000);
  EXPECT_EQ(f.textlines[6], "Prestige : 30000");
  EXPECT_EQ(f.textlines[8], "75%");
  EXPECT_EQ(f.textlines[11], "");  // no torpedo battles yet
  EXPECT_EQ(f.textlines[20], "3");
  EXPECT_EQ(f.textlines[23], "1");
  EXPECT_EQ(f.textlines[26], "0");
  EXPECT_EQ(f.textlines[29], "7");
  EXPECT_EQ(f.textlines[32], "2");
  EXPECT_EQ(f.textlines[4], std::string(53, ' ') + "Lieutenant");
  EXPECT_EQ(f.textcount, 34);
}

// The rank above the statistics follows the rank while the page stands at
// its top; scrolled, the page is left as it was.
TEST_F(Editor, TheStatisticsRankLineFollowsTheRankOnlyAtTheTopOfThePage) {
  pilot(30000);
  click(statsbutton);
  tick();  // the page is filled after the rank line's step
  ASSERT_EQ(form().textlines[4], std::string(53, ' ') + "Lieutenant");
  click({700, 600});
  ASSERT_EQ(form().textfirst, 3);
  form().rankprestige = 4000000;
  tick();
  EXPECT_EQ(form().textlines[4], std::string(53, ' ') + "Lieutenant");
  click({700, 400});
  EXPECT_EQ(form().textlines[4], std::string(51, ' ') + "Fleet Admiral");
}

// A button lights up while the mouse is in its box, a few of them in a box a
// pixel narrower or wider than the click's; a tool also while it is chosen.
TEST_F(Editor, ButtonsLightUpUnderTheMouseAndTheChosenTool) {
  struct Lit {
    int item, x, y;
  };
  const Lit removelit{22, 1, 414}, targetlit{20, 1, 394};
  ineditor({0}, {41});
  click(removetool);
  moveto(nowhere);
  EXPECT_TRUE(pictureat(removelit.item, removelit.x, removelit.y)) << "the chosen tool";
  EXPECT_FALSE(pictureat(targetlit.item, targetlit.x, targetlit.y));
  struct Row {
    Point mouse;
    Lit lit;
    bool shown;
  };
  for (const Row& r : {Row{{60, 503}, {28, 1, 494}, true}, Row{{60, 523}, {30, 1, 514}, true},
                       Row{{514, 743}, {37, 390, 735}, true}, Row{{716, 743}, {39, 600, 735}, false},
                       Row{{872, 743}, {41, 747, 735}, false}, Row{{800, 713}, {43, 747, 705}, true}}) {
    SCOPED_TRACE(std::to_string(r.mouse.x) + ", " + std::to_string(r.mouse.y));
    moveto(r.mouse);
    EXPECT_EQ(pictureat(r.lit.item, r.lit.x, r.lit.y), r.shown);
  }
}

// The panel's rows stand 15 pixels apart from y 345, a "#" line keeping its
// row blank; the battle on the map is named beside the file buttons.
TEST_F(Editor, ThePanelAndTheBattleNameStandAtTheirPlaces) {
  moveto(nowhere);
  form().textlines[1] = "one";
  form().textlines[2] = "";
  form().textlines[3] = "three";
  form().textcount = 3;
  tick();
  const std::vector<uint16_t> blankrow = pixels(600, 360, 350, 15);
  form().textlines[2] = "#";
  form().nazevbitvy = "convoy.dat";
  tick();
  EXPECT_EQ(pixels(600, 360, 350, 15), blankrow);
  EXPECT_TRUE(shows(610, 345, "default", 1, paneltext, "one"));
  EXPECT_TRUE(shows(610, 375, "default", 1, paneltext, "three"));
  EXPECT_TRUE(shows(520, 740, "default", 1, editorblue, "convoy.dat"));
}

// The rank and the two fleet ratings below the map, where and as the editor
// draws them.
TEST_F(Editor, TheRankAndTheFleetRatingsStandBelowTheMap) {
  struct Row {
    int32_t rankprestige, prestige;
    int x;  // of the rank's text
    const char* text;
    int insignia, frame, y;
  };
  form().playername = "pilot";
  form().enemyrating = 777;
  const TColor blue = rgbcolor(0, 160, 255);
  for (const Row& r : {Row{19999, 4000, 150, "Ensign     PILOT", 42, 0, 701},
                       Row{130000, 100000, 130, "Captain     PILOT", 42, 5, 701},
                       Row{210000, 10000, 130, "Commodore     PILOT", 43, 0, 698}}) {
    SCOPED_TRACE(r.text);
    form().rankprestige = r.rankprestige;
    form().prestige = r.prestige;
    moveto(nowhere);
    EXPECT_TRUE(shows(r.x, 700, "haettenschweiler", 16, blue, r.text));
    EXPECT_TRUE(shows(205, 644, "default", 1, blue, "Fleet rating : " + std::to_string(r.rankprestige - r.prestige)));
    EXPECT_TRUE(shows(428, 644, "default", 1, blue, "Fleet rating : 777"));
    const std::vector<uint16_t> before = pixels(10, 685, 70, 60);
    spritedraw(imageitem(form().ImageListPanel, r.insignia), 20, r.y, r.frame);
    EXPECT_EQ(pixels(10, 685, 70, 60), before) << "the insignia";
  }
  form().playername.clear();
}

// Each share is its sum over its battle count, rounded halves to even.
TEST_F(Editor, TheStatisticsPageRoundsEachShareOfItsOwnBattles) {
  pilot(30000, "7\r\n2\r\n5\r\n2\r\n10\r\n3\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
  click(statsbutton);
  EXPECT_EQ(form().textlines[8], "4%");   // evasion 3.5
  EXPECT_EQ(form().textlines[11], "2%");  // torpedoes 2.5
  EXPECT_EQ(form().textlines[14], "3%");  // pulse weapons 3.33
  EXPECT_EQ(form().textlines[17], "");    // shields: no battle counted
}

// The fleet's cost is not added back: prestige and rank both become the 24000 of the file. The
// other values are set to something else beforehand, so that each one shows whether the reset
// cleared it.
TEST_F(Editor, ResetEmptiesTheMapAndTakesThePrestigeFromTheFile) {
  UserEdit.Text = form().playername = "pilot";
  put("data/settings/pilotprestige.dat", "24000\r\n" + std::to_string(checkvalue(24000)) + "\r\n0\r\n0\r\n");
  ineditor({0}, {41}, {1});
  form().enemyrating = 900;
  form().fleetcost = 300;
  form().nazevbitvy = "convoy";
  click(removetool);
  click(resetbutton);
  EXPECT_EQ(form().shipsonmap, 0);
  EXPECT_EQ(form().fleetcount[1] + form().fleetcount[2], 0);
  EXPECT_EQ(form().fleettargets[1], 0);
  EXPECT_EQ(form().fleetcost, 0);
  EXPECT_EQ(form().nazevbitvy, "");
  EXPECT_EQ(form().maptool, 1);
  EXPECT_EQ(form().textcount, 1);
  EXPECT_EQ(form().prestige, 24000);
  EXPECT_EQ(form().rankprestige, 24000);
  EXPECT_EQ(form().enemyrating, 0);
  EXPECT_EQ(cp1250toutf8(form().textlines[1]), "Vložte lodě na mapu");
}

// What prestige.dat holds, as RESET and the statistics page read it: RESET
// counts a value that fails its check, or a negative one, as 0 and takes the
// rank from it; the page tests the check alone. Without a player there is no
// file and the rank follows the prestige held.
struct PrestigeFile {
  const char* name;
  bool player;
  int32_t value, check;
  int32_t reset, stats;  // the prestige after RESET, the rank's on the page
};
std::ostream& operator<<(std::ostream& os, const PrestigeFile& p) { return os << p.name; }
class EditorPrestigeFile : public Editor, public ::testing::WithParamInterface<PrestigeFile> {};

TEST_P(EditorPrestigeFile, IsReadThroughItsCheckValue) {
  const PrestigeFile& c = GetParam();
  if (c.player) {
    pilot(0);
    put("data/settings/pilotprestige.dat",
        std::to_string(c.value) + "\r\n" + std::to_string(c.check) + "\r\n0\r\n0\r\n");
  }
  ineditor({0}, {41});
  form().prestige = 700;
  form().rankprestige = 999999;
  click(resetbutton);
  EXPECT_EQ(form().prestige, c.reset);
  EXPECT_EQ(form().rankprestige, c.reset);
  if (!c.player) return;
  form().rankprestige = 999999;
  click(statsbutton);
  EXPECT_EQ(form().rankprestige, c.stats);
  EXPECT_EQ(form().textlines[6], "Prestige : " + std::to_string(c.stats));
}

INSTANTIATE_TEST_SUITE_P(
    Files, EditorPrestigeFile,
    ::testing::Values(PrestigeFile{"Checked", true, 24000, checkvalue(24000), 24000, 24000},
                      PrestigeFile{"CheckFails", true, 24000, checkvalue(24000) + 1, 0, 0},
                      PrestigeFile{"CheckOfAnotherValue", true, 24000, checkvalue(24001), 0, 0},
                      PrestigeFile{"NegativeChecked", true, -500, checkvalue(-500), 0, -500},
                      PrestigeFile{"NoPlayer", false, 0, 0, 700, 0}),
    [](const auto& info) { return info.param.name; });

// The check line is no number, so reading fails. The reset must fail before it has changed
// anything, because prestige, rating and both ships have to be as they were.
TEST_F(Editor, ResetWithABrokenPrestigeFileLeavesPrestigeAndMapAsTheyWere) {
  UserEdit.Text = form().playername = "pilot";
  put("data/settings/pilotprestige.dat", "9999999\r\nnot a check\r\n0\r\n0\r\n");
  ineditor({0}, {41}, {1});
  form().prestige = 700;
  form().enemyrating = 900;
  // Captured to keep the expected error out of the test's output; the text itself is not looked
  // at.
  testing::internal::CaptureStderr();
  click(resetbutton);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(form().prestige, 700);
  EXPECT_EQ(form().enemyrating, 900);
  EXPECT_EQ(form().shipsonmap, 2);
}

// A file error ends the tick, is shown once and spends the click.
struct Failure {
  const char* name;
  // An empty string hides nothing: those cases fail because the player's own file does not exist.
  const char* hidden;  // made absent after the editor is up
  std::vector<Point> clicks;
  const char* file;  // named by the error
  bool user = false;  // a player is logged in, with a prestige file
};
std::ostream& operator<<(std::ostream& os, const Failure& f) { return os << f.name; }
class EditorFailure : public Editor, public ::testing::WithParamInterface<Failure> {};

// The file's name must appear in the error output, and "error:" must not appear a second time,
// even after three more ticks with the file still absent.
TEST_P(EditorFailure, IsReportedOnceAndTheClickIsSpent) {
  const Failure& c = GetParam();
  if (c.hidden[0]) hide(c.hidden);
  // The prestige file is written so that the statistics page gets past it and fails at the
  // statistics file, the one the case names.
  if (c.user) {
    UserEdit.Text = form().playername = "pilot";
    put("data/settings/pilotprestige.dat", "30000\r\n" + std::to_string(checkvalue(30000)) + "\r\n0\r\n0\r\n");
  }
  testing::internal::CaptureStderr();
  for (Point p : c.clicks) click(p);
  // Read before the extra ticks, so that it shows what the failing click itself left behind.
  const bool spent = form().mouseleft == 0;
  tick();
  tick();
  tick();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(spent);
  const size_t at = err.find(c.file);
  EXPECT_NE(at, std::string::npos) << err;
  // Searches on from one place after the first "error:". If there was none, npos + 1 is 0 and the
  // whole text is searched, again finding none; the check of the file name catches that case.
  EXPECT_EQ(err.find("error:", err.find("error:") + 1), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, EditorFailure,
    ::testing::Values(Failure{"ShipText", "data/game/Aldemar/Quessalin.txt", {emblem(0), {417, 235}}, "Quessalin.txt"},
                      Failure{"SettingsWithoutAUser", "", {soundsbutton}, "settings.dat"},
                      Failure{"FactionText", "data/menu/Xyloth/xyloth.txt", {emblem(4)}, "xyloth.txt"},
                      Failure{"StatisticsWithoutTheirFile", "", {statsbutton}, "stats.dat", true},
                      Failure{"PriceOfAShownShip", "data/game/Obrenti/Mekkot.dat", {emblem(3)}, "Mekkot.dat"}),
    [](const auto& info) { return info.param.name; });

// The type is set before its text is read, so the failed read leaves ship 2 chosen and the click
// used up.
TEST_F(Editor, AMissingShipTextKeepsTheChoiceMadeBeforeIt) {
  hide("data/game/Aldemar/Quessalin.txt");
  testing::internal::CaptureStderr();
  click(emblem(0));
  click(slot(2));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(form().selectedtyplode, 2);
  EXPECT_EQ(form().mouseleft, 0);
}

// Values a loaded file, a battle or an older tick left out of range never
// reach past a table: the tick bounds them before it uses them.
struct Bound {
  const char* name;
  // Plain function pointers, so the lambdas in the cases cannot capture anything; they work on the
  // form they are given.
  void (*set)(TForm1&);
  void (*check)(const TForm1&);
};
std::ostream& operator<<(std::ostream& os, const Bound& b) { return os << b.name; }
class EditorBounds : public Editor, public ::testing::WithParamInterface<Bound> {};

// The bad value is set after the map is filled, and one tick runs before any click. The slot click
// and the move over the map then use the faction, the offset and the fleet as that tick left them.
TEST_P(EditorBounds, KeepEveryIndexInsideItsTable) {
  ineditor({0, 0}, {41});
  form().maptool = 2;
  GetParam().set(form());
  tick();
  click({417, 235});  // a carousel slot
  moveto({300, 560});  // into the map
  GetParam().check(form());
}

// Faction 200 becomes 0, so the slot gives type 2; offset 1000 becomes 14, so the same slot gives
// 14 + 2 = 16. The panel's first line must end at 41 or less. The target 9 stays stored as it is:
// it is bounded where it is used, not corrected.
INSTANTIATE_TEST_SUITE_P(
    Values, EditorBounds,
    ::testing::Values(
        Bound{"FactionPastTheEmblems", [](TForm1& f) { f.selectedfaction = 200; },
              [](const TForm1& f) {
                EXPECT_EQ(f.selectedfaction, 0);
                EXPECT_EQ(f.selectedtyplode, 2);
              }},
        Bound{"OffsetPastThePages", [](TForm1& f) { f.carouseloffset = 1000; },
              [](const TForm1& f) {
                EXPECT_EQ(f.carouseloffset, 14);
                EXPECT_EQ(f.selectedtyplode, 16);
              }},
        Bound{"PanelPastItsLines",
              [](TForm1& f) {
                f.textcount = 500;
                f.textfirst = 250;
              },
              [](const TForm1& f) { EXPECT_LE(f.textfirst + 19, 60); }},
        Bound{"TargetPastTheEnemies", [](TForm1& f) { f.fleettargets[1] = 9; },
              [](const TForm1& f) { EXPECT_EQ(f.fleettargets[1], 9); }},
        Bound{"TargetingAShipNoLongerThere", [](TForm1& f) { f.targetingship = 9; },
              [](const TForm1& f) { EXPECT_EQ(f.fleetcount[1], 2); }}),
    [](const auto& info) { return info.param.name; });

// The targets are given crosswise, ship 1 to enemy 2 and ship 2 to enemy 1, so that a start which
// dealt them out in order would be noticed. Only the player's two ships are paid for; the enemy's
// leave the prestige alone.
TEST_F(Editor, ASessionBuysTwoShipsASideTargetsThemAndStarts) {
  form().prestige = 20000;
  place(2, playerhalf);
  place(12, playerhalf);
  place(42, enemyhalf);
  place(43, enemyhalf);
  const int32_t left = 20000 - form().nactiprestige(2) - form().nactiprestige(12);
  EXPECT_EQ(form().prestige, left);
  click(targettool);
  click(mapship(1, 1));
  click(mapship(2, 2));
  click(mapship(1, 2));
  click(mapship(2, 1));
  EXPECT_EQ(targets(), (std::vector<int>{2, 1}));
  click(startbutton);
  // An assertion that ends the test, since the state read next is that of a battle under way.
  ASSERT_TRUE(form().Timer.Enabled);
  const std::string state = runner->state();
  EXPECT_NE(state.find("menu state 3 user \"\" prestige " + std::to_string(left) + " fleet1 2,12 fleet2 42,43\n"),
            std::string::npos)
      << state;
  EXPECT_EQ(targets(), (std::vector<int>{2, 1}));  // every ship had one: START keeps them
}

}  // namespace
