/*
 * Holds the constant tables that the generator builds its ships from, with the small functions
 * that interpret them. A type number is a row's position in shipdesigns, so moving or inserting a
 * row renumbers the types after it and breaks the numbers written into spritesource,
 * wireframesource and fixedschematic. Rows pack weapon counts into four-character strings that
 * bankcount unpacks. A row without a size takes its geometry from the row wireframesource names,
 * while its weapons and strengths stay its own. The ship table is declared with 81 entries: a
 * missing row would compile as zeros and null pointers at the end, an extra one would not compile.
 */
#pragma once
// The ship designs: one row per ship type (0..80) and one per fighter file.
// Every ship file, sprite, schematic, preview and description is made from
// these rows, so a design change is a one-line edit here.
//
// A price counts only the defence values, so the weapons decide what a
// prestige point buys in a fight. Their strengths are set so that equal
// prestige wins about as often from every faction, and a ship lives 20
// seconds and more under the fire of one of its own price: measure a change
// with tools/balance (see the README) before it lands.
#include <cstdint>
#include <string_view>

namespace gendata {

// Hull families: the silhouette a type is drawn with.
enum class Hull : uint8_t {
  // The fighter rows use this family as well, at 20 by 16, so the outline is needed from that size
  // up to the 70 by 46 of row 68.
  dart,       // escort arrowhead
  cruiser,    // body, mid wings, twin nacelles
  // A family is not tied to one maker: this one appears with aldemar, with sellamyr and, in row
  // 79, with vashtani. Code that draws it has to take the colours from look, not from the hull.
  heavy,      // long battle hull, four nacelles
  bow,        // broad armoured bow over a slim stern
  wing,       // flying wing, far wider than long
  // Proportions come from the row and not from the family: row 56 is 84 long and 120 wide, while
  // row 46 is 146 long and 104 wide.
  blade,      // forward-swept blades
  crescent,   // swept crescent with a central spine
  crystal,    // faceted diamond core with shards
  block,      // square modules with cut corners
  needle,     // long needle with a ring and fins
  organic,    // living hull with tendrils
  deck,       // flat carrier deck with hangar slots
  // The rows that give a station a size make it square, 196 or 200 each way, and every station row
  // has zero speed and zero acceleration.
  station,    // ring station with docking arms
  // Used by row 37 alone, which cannot move either but has a turnrate of 3 where the stations have
  // 1.
  turret,     // weapon platform
  // The four freighter rows carry no weapons: both count strings are "0000" and beams is 0, so
  // code that places weapons must cope with a ship that has none.
  freighter,  // cargo pods on a keel
};

// Palettes and detail patterns, one per maker.
enum class Look : uint8_t { aldemar, xyloth, obrenti, hesperane, vashtani, essarid, grelk, trazzik, velua,
                            // The using enum lines below put these names, and those of Hull,
                            // directly into the namespace, where the unscoped Shot names already
                            // are. A new enumerator must therefore differ from every name in all
                            // three lists, or the header no longer compiles.
                            ulveth, sellamyr, othrani, tesmarin, dholvanek, zmirra };

// Weapon counts per arc as four hex digits, arc 1 (ahead), 2 (right), 3 (astern), 4 (left).
constexpr int bankcount(std::string_view counts, int arc) {
  // Arcs count from 1 and string positions from 0, hence the minus one. The index is not checked
  // at run time, so arc must be 1 to 4 and the string must have four characters.
  char c = counts[arc - 1];
  // Digits sort before letters, so one comparison separates the two cases. In "b202", arc 1 gives
  // 'b' - 'a' + 10 = 11, arcs 2 and 4 give 2, and arc 3 gives 0. Letters must be lower case: 'B'
  // sorts after '9' too, but lies below 'a' and would come out as -21.
  return c <= '9' ? c - '0' : c - 'a' + 10;
}

// Shot pictures (particle items) that ship files name.
enum Shot : uint8_t { quantum = 0, photon = 1, plasma = 2, ion = 3, polaron = 4, pulsep = 5, pulsed = 6,
                      // The values are item numbers that end up in ship files, so they are spelled
                      // out and the gaps are intended: a new entry needs its true number, not the
                      // next free one. The enum is unscoped so that a name converts by itself to
                      // the uint8_t image and torpedo fields of a design.
                      nessonic = 19, vellaxon = 21 };

// The table rows fill these fields by position, so the order here is the column order of both
// tables. A field added or moved in the middle shifts every later value, and many neighbours have
// compatible types, so the compiler may not notice. Brace initialisation does reject a constant
// that does not fit its field, such as 256 in a uint8_t.
struct ShipDesign {
  // Not a unique key: "SB" stands in five rows and "TR" in four, so a type is identified by its
  // index. Fixed marks are looked up by this text, so a changed byte loses them. An \xB4 escape
  // swallows any hex digits that follow it, so a name with a digit or a letter from a to f after
  // the accent must be split into two literals.
  const char* classname;  // bytes as the game compares them (0xB4 accents)
  // Neither race nor look can be derived from the other. Race 1 covers aldemar, sellamyr and
  // tesmarin, while dholvanek goes with race 10 in row 80 and with race 13 in the raiders row.
  uint8_t race;
  Look look;
  Hull hull;
  // A row with 0 0 needs an entry in wireframesource that leads to a row with a size: row 6 leads
  // to row 5 and so to 96 by 50. The picture file is larger than these numbers, because spritesize
  // adds the glows and a margin.
  int16_t length, width;  // sprite size in pixels, facing right; 0 0: the type whose pictures it borrows
  // Never 0 in the tables, even for ships that stay in place; the values run from 1 for stations
  // and the largest crystal hulls to 6 for fighters.
  uint8_t turnrate;
  // Both are zero together in the station and turret rows, so anything that divides by one of them
  // has to handle 0.
  float maxspeed, acceleration;
  // The side value serves two facings, so the shields of row 0 add up to 520 + 2 * 440 + 380 =
  // 1780. Facing numbers are not arc numbers: facing 3 is a side and facing 4 the stern, whereas
  // arc 3 is astern and arc 4 is left.
  int16_t shieldfore, shieldside, shieldaft;  // facings 1; 2 and 3; 4
  // The largest value here is the 3200 hull points of row 67, well within the 32767 that int16_t
  // holds. Sums over several fields belong in a wider type.
  int16_t hullpoints, armour, energy;
  // Runs from 30, for freighters and most fighters, to 99 in row 74.
  uint8_t sensor;
  // Set row by row and not by race: row 46 has no cloak while its near twin, row 47, has one,
  // although both are drawn with the same sprite.
  bool cloak;
  // Four characters for bankcount, one per arc: "2323" in row 22 means 2 + 3 + 2 + 3 = 10
  // emitters. Where this is "0000", cells and pulsedamage are 0 as well.
  const char* pulses;  // emitters per arc
  // The image is filled in even for a ship without pulse weapons, so it says nothing about whether
  // there are any; test the counts in pulses instead.
  uint8_t cells, pulseimage, pulsedamage;
  // Same form as pulses. Row 68 has "0404", which is four launchers on the right, four on the left
  // and none ahead, so code must not assume that a torpedo ship fires forward.
  const char* torpedoes;  // launchers per arc
  // The fields ending in 1 belong together, as do those ending in 2: row 0 has quantum with damage
  // 14 and ammunition 60, and photon with 9 and 70. Row 51 names photon twice with damage 16 and
  // 12, so the picture does not tell the two kinds apart. The tubes value is 0 exactly where
  // torpedoes is "0000", and damage and ammunition are then 0 too.
  uint8_t tubes, torpedo1, torpedo2, damage1, damage2, ammo1, ammo2;
  // One total for the whole ship, unlike the per-arc strings above; the firing arc of each beam is
  // held by its BeamMount.
  uint8_t beams;
  // Needs more than a byte: row 65 has 585 for its single beam. It is 0 in every row whose beams
  // value is 0.
  int16_t beamcapacity;
  // Must agree with the next field: a row with a capacity above 0 also names a fighter file, as
  // row 80 does with 12 and "raiders".
  uint8_t fighters;         // fighter capacity; 0 = no launch bay
  // Refers to the file text of a row in fighterdesigns. It is plain text, so a misspelt name still
  // compiles and has to be checked by hand against that table.
  const char* fightertype;  // fighter file in the special folder
};

using enum Hull;
using enum Look;

// clang-format off
inline constexpr ShipDesign shipdesigns[81] = {
// class                              race look     hull       len  wid trn  spd  acc  shF  shS  shA  hull  arm  nrg sen clk pulses  cl img  dmg torps tb t1        t2  d1 d2 a1 a2 bm bcap ftr ftype
// Aldemar 0..21: balanced beam ships with strong shields
{"Tervasse class CA-FS",              1, aldemar,  cruiser,    92,  54, 3, 7.0f, .20f, 520, 440, 380,  640, 300, 700, 55, 0, "0000", 0, pulsep, 0, "b202", 1, quantum,  photon, 14,  9, 60, 70,  3,  99, 0, ""},
{"Kolmareth class CL-CC",             1, aldemar,  cruiser,    84,  46, 3, 7.5f, .22f, 460, 400, 340,  560, 260, 650, 60, 0, "0000", 0, pulsep, 0, "1010", 2, quantum,  photon, 15, 10, 30, 40,  9, 100, 3, "interceptors"},
{"Quessalin class FF-ES",             1, aldemar,  dart,       54,  34, 5, 9.5f, .30f, 300, 260, 220,  340, 160, 450, 50, 0, "0000", 0, pulsep, 0, "2020", 1, quantum,  photon, 13,  9, 24, 30,  9,  75, 0, ""},
{"Orsanvik class CL-WS",              1, aldemar,  cruiser,    80,  42, 3, 7.5f, .22f, 480, 400, 340,  560, 280, 650, 55, 0, "4000", 2, pulsep,  5, "2020", 2, quantum, photon, 15, 10, 30, 40,  2, 130, 0, ""},
{"SB",                                1, aldemar,  station,   196, 196, 1, 0.0f, .00f,1600,1600,1600, 2400,1200,1500, 80, 0, "0000", 0, pulsep, 0, "3333", 2, quantum,  photon, 10,  7, 90, 90,  8,  94, 0, ""},
{"Halvenor class CL-CC",              1, aldemar,  cruiser,    96,  50, 3, 7.0f, .20f, 500, 440, 360,  600, 300, 700, 60, 0, "0000", 0, pulsep, 0, "2020", 2, quantum,  photon, 15, 10, 36, 40, 12,  95, 3, "interceptors"},
{"Halvenor R class BC-WS",            1, aldemar,  cruiser,     0,   0, 3, 6.8f, .20f, 620, 520, 420,  700, 360, 750, 60, 0, "0000", 0, pulsep, 0, "2020", 2, quantum,  photon, 16, 11, 40, 40, 18, 100, 0, ""},
{"Sundrevar class BC-CC",             1, aldemar,  heavy,     124,  62, 2, 6.0f, .16f, 720, 620, 520,  900, 420, 900, 65, 0, "0000", 0, pulsep, 0, "1010", 3, quantum,  photon, 18, 11, 40, 50, 11, 120, 6, "interceptors"},
{"Ferrolan class CL-EX",              1, aldemar,  heavy,     100,  46, 3, 7.5f, .22f, 480, 420, 360,  560, 280, 800, 75, 0, "0000", 0, pulsep, 0, "2020", 2, quantum,  photon, 15, 10, 30, 40, 13,  85, 0, ""},
{"Estrevin class DD-CC",              1, aldemar,  dart,       62,  38, 4, 9.0f, .28f, 340, 300, 260,  400, 180, 500, 55, 0, "0000", 0, pulsep, 0, "2020", 1, quantum,  photon, 13,  9, 24, 30,  8,  75, 2, "interceptors"},
{"Tiranthe class CA-FS",              1, aldemar,  bow,        90,  50, 3, 7.0f, .20f, 560, 440, 360,  620, 300, 700, 55, 0, "0000", 0, pulsep, 0, "5010", 2, quantum,  photon, 12,  8, 60, 60,  5,  83, 0, ""},
{"Tiranthe class CA-SC",              1, aldemar,  bow,        90,  50, 3, 7.4f, .22f, 500, 420, 340,  580, 280, 750, 70, 1, "0000", 0, pulsep, 0, "5010", 2, quantum,  photon, 11,  8, 50, 50,  5,  79, 0, ""},
{"Weskarn class DD-EX",               1, aldemar,  bow,        62,  32, 4, 9.0f, .28f, 360, 300, 240,  400, 180, 550, 70, 0, "0000", 0, pulsep, 0, "2010", 2, quantum,  photon, 13,  9, 24, 30,  5,  85, 0, ""},
{"Pyrrin class FF-SC",                1, aldemar,  dart,       58,  36, 5, 9.8f, .30f, 300, 260, 220,  340, 150, 500, 70, 1, "0000", 0, pulsep, 0, "2020", 1, quantum,  photon, 13,  9, 20, 30, 11,  65, 0, ""},
{"Pyrrin R class DD-ES",              1, aldemar,  dart,       58,  36, 5, 9.5f, .30f, 340, 300, 240,  380, 180, 500, 60, 0, "0000", 0, pulsep, 0, "2020", 1, quantum,  photon, 13,  9, 24, 30, 11,  70, 0, ""},
{"Imbraxis class BC-WS",              1, aldemar,  heavy,     126,  60, 2, 6.2f, .16f, 760, 640, 520,  900, 450, 900, 60, 0, "0000", 0, pulsep, 0, "2020", 2, quantum,  photon, 18, 11, 40, 50, 12, 115, 0, ""},
{"Zerrault class DD-ES",              1, aldemar,  dart,       48,  30, 5,10.0f, .32f, 300, 240, 200,  320, 150, 400, 50, 0, "0000", 0, pulsep, 0, "1010", 2, quantum,  photon, 13,  9, 20, 24,  3,  85, 0, ""},
{"Talvaskar class BB-WS",             1, aldemar,  heavy,     150,  72, 2, 5.5f, .14f, 900, 760, 620, 1100, 560,1000, 65, 0, "0000", 0, pulsep, 0, "3030", 3, quantum,  photon, 19, 12, 60, 60, 12, 130, 0, ""},
{"Talvaskar R class BB-WS",           1, aldemar,  heavy,       0,   0, 2, 5.5f, .14f, 960, 800, 660, 1150, 600,1050, 65, 0, "0000", 0, pulsep, 0, "3030", 3, quantum,  photon, 19, 12, 60, 60, 16, 125, 0, ""},
{"SB",                                1, aldemar,  station,   200, 200, 1, 0.0f, .00f,1500,1500,1500, 2200,1100,1500, 85, 0, "0000", 0, pulsep, 0, "3333", 2, quantum,  photon, 10,  7, 90, 90,  8,  88, 0, ""},
{"Harnvold class CL-ES",              1, aldemar,  cruiser,    78,  44, 3, 8.0f, .24f, 440, 400, 340,  520, 260, 600, 60, 0, "0000", 0, pulsep, 0, "2020", 2, quantum,  photon, 14, 10, 30, 40,  7,  95, 0, ""},
{"TR",                                1, aldemar,  freighter,  70,  36, 2, 5.0f, .12f, 300, 260, 220,  500, 200, 400, 30, 0, "0000", 0, pulsep, 0, "0000", 0, quantum,  photon,  0,  0,  0,  0,  0,   0, 0, ""},
// Xyloth 22..28: slow, heavily armoured, quick repairs, carriers
{"Quellox class BB-CC",               5, xyloth,   crystal,   150, 110, 1, 4.8f, .12f, 820, 760, 700, 1200, 800,1100, 55, 0, "2323", 2, pulsep,  7, "3333", 2, plasma,   photon, 20, 13, 60, 60, 10, 133, 8, "drones"},
{"Tactical Quellox class BB-WS",      5, xyloth,   crystal,     0,   0, 1, 5.0f, .12f, 860, 800, 720, 1250, 850,1100, 55, 0, "2323", 2, pulsep,  8, "3333", 2, plasma,   photon, 21, 13, 70, 60, 10, 144, 0, ""},
{"Carvindel class CA-SC",             5, xyloth,   crystal,    84,  56, 2, 6.5f, .18f, 440, 400, 380,  640, 420, 700, 70, 1, "0000", 0, pulsep, 0, "1111", 2, plasma,   photon, 17, 11, 40, 40,  4, 133, 0, ""},
{"Interceptor class WD-EX",           5, xyloth,   crystal,    56,  40, 4, 9.0f, .28f, 300, 280, 260,  400, 260, 450, 60, 0, "0000", 0, pulsep, 0, "1010", 2, plasma,   photon, 14, 10, 24, 30,  4,  99, 0, ""},
{"Glomarre class CA-EX",              5, xyloth,   crystal,     0,   0, 2, 6.2f, .18f, 480, 440, 420,  700, 460, 800, 75, 0, "0000", 0, pulsep, 0, "1111", 2, plasma,   photon, 17, 11, 40, 40,  4, 138, 0, ""},
{"Glomarre class BC-CC",              5, xyloth,   crystal,   108,  74, 2, 6.0f, .16f, 540, 500, 460,  800, 520, 850, 60, 0, "0000", 0, pulsep, 0, "1111", 2, plasma,   photon, 18, 12, 40, 40,  4, 144, 5, "drones"},
{"Glomarre class BB-WS",              5, xyloth,   crystal,     0,   0, 2, 5.8f, .16f, 620, 560, 520,  900, 600, 850, 60, 0, "1111", 2, pulsep,  7, "1111", 2, plasma,   photon, 19, 12, 50, 40,  4, 155, 0, ""},
// Obrenti 29..37: rugged, cheap, armour over shields
{"Dekhar class CA-WS",                4, obrenti,  block,      88,  52, 2, 6.5f, .18f, 360, 320, 280,  720, 480, 600, 45, 0, "0000", 0, pulsep, 0, "1000", 2, quantum,  photon, 22, 15, 30, 30,  8, 150, 0, ""},
{"Ruskeno class FF-EX",               4, obrenti,  block,      50,  32, 4, 9.0f, .26f, 220, 200, 180,  380, 240, 400, 55, 0, "0000", 0, pulsep, 0, "1000", 2, quantum,  photon, 18, 12, 20, 20,  2, 150, 0, ""},
{"Mekkot class BC-WS",                4, obrenti,  block,     116,  64, 2, 5.8f, .15f, 480, 420, 360,  900, 600, 800, 50, 0, "0000", 0, pulsep, 0, "2010", 2, quantum,  photon, 24, 16, 40, 40, 10, 164, 0, ""},
{"Sorvel class CA-WS",                4, obrenti,  block,      92,  54, 2, 6.5f, .18f, 380, 340, 300,  760, 500, 650, 45, 0, "0000", 0, pulsep, 0, "1010", 2, quantum,  photon, 22, 15, 30, 30, 10, 135, 0, ""},
{"Pellik class DD-ES",                4, obrenti,  block,      56,  34, 4, 8.5f, .26f, 240, 220, 200,  420, 260, 420, 45, 0, "0000", 0, pulsep, 0, "1000", 2, quantum,  photon, 18, 12, 20, 20,  4, 127, 0, ""},
{"SB",                                4, obrenti,  station,     0,   0, 1, 0.0f, .00f,1300,1300,1300, 2600,1600,1400, 70, 0, "0000", 0, pulsep, 0, "1111", 2, quantum,  photon, 10,  7, 80, 80,  8,  82, 0, ""},
{"Drusca class WD-FS",                4, obrenti,  block,      64,  38, 3, 8.0f, .24f, 260, 240, 220,  460, 300, 450, 45, 0, "0000", 0, pulsep, 0, "2000", 3, quantum,  photon, 18, 12, 40, 40,  5,  96, 0, ""},
{"TR",                                4, obrenti,  freighter,  74,  40, 2, 4.8f, .12f, 240, 220, 200,  600, 300, 400, 30, 0, "0000", 0, pulsep, 0, "0000", 0, quantum,  photon,  0,  0,  0,  0,  0,   0, 0, ""},
{"TU",                                4, obrenti,  turret,     40,  40, 3, 0.0f, .00f, 500, 500, 500,  600, 500, 400, 60, 0, "0000", 0, pulsep, 0, "1111", 1, quantum,  photon,  8,  6, 40, 40,  3,  59, 0, ""},
// Hesperane 38..40: fast, fierce at the bow, never retreat
{"Fighter class DD-ES",               6, hesperane, crescent,  50,  44, 5,10.5f, .34f, 360, 240, 180,  320, 140, 450, 55, 0, "0000", 0, pulsep, 0, "1010", 1, polaron,  photon, 17, 11, 24, 24,  1, 142, 0, ""},
{"Pelgrath class BC-WS",              6, hesperane, crescent, 112,  86, 3, 7.2f, .22f, 800, 520, 380,  760, 380, 850, 60, 0, "0000", 0, pulsep, 0, "1010", 3, polaron,  photon, 21, 13, 40, 40,  4, 189, 0, ""},
{"Lissarn class BB-WS",               6, hesperane, crescent, 150, 112, 2, 6.2f, .18f,1050, 720, 520, 1050, 520,1000, 60, 0, "0000", 0, pulsep, 0, "3030", 2, polaron,  photon, 22, 14, 60, 60,  8, 172, 0, ""},
// Vashtani 41..50: cloaked raiders, strong bow, weak stern, never flee
{"V\xB4Rask class FF-EX",             2, vashtani, blade,       0,   0, 5,10.0f, .32f, 320, 220, 160,  320, 160, 450, 50, 1, "2000", 3, pulsed,  9, "1000", 2, ion,      photon, 23, 16, 24, 24,  0,   0, 0, ""},
{"V\xB4Rask class DD-ES",             2, vashtani, blade,      52,  66, 5, 9.8f, .32f, 360, 240, 180,  360, 180, 450, 50, 1, "2000", 3, pulsed, 10, "1000", 2, ion,      photon, 25, 16, 24, 24,  0,   0, 0, ""},
{"Zok\xB4Hrat class CA-SC",           2, vashtani, blade,      86,  66, 3, 7.6f, .24f, 560, 380, 280,  560, 280, 650, 60, 1, "0000", 0, pulsed, 0, "2010", 2, ion,      photon, 25, 16, 40, 40,  4, 190, 0, ""},
{"M\xB4Revka class CL-WS",            2, vashtani, blade,      80,  60, 3, 8.0f, .24f, 540, 360, 260,  520, 260, 600, 55, 1, "0000", 0, pulsed, 0, "1010", 2, ion,      photon, 24, 16, 30, 30,  8, 150, 0, ""},
{"G\xB4Orzhun class CL-WS",           2, vashtani, blade,      76,  92, 3, 8.0f, .24f, 540, 360, 260,  520, 260, 600, 55, 1, "2000", 3, pulsed, 12, "1010", 2, ion,      photon, 28, 18, 30, 30,  0,   0, 0, ""},
{"Durg\xB4Hal class BB-WS",           2, vashtani, blade,     146, 104, 2, 6.0f, .16f,1100, 700, 480, 1000, 500, 950, 60, 0, "0000", 0, pulsed, 0, "2020", 3, ion,      photon, 33, 21, 60, 60,  4, 316, 0, ""},
{"Durg\xB4Hal V class BB-WS",         2, vashtani, blade,       0,   0, 2, 6.0f, .16f,1050, 680, 460, 1000, 520, 950, 60, 1, "3111", 3, pulsed, 12, "2020", 3, ion,      photon, 33, 21, 60, 60,  0,   0, 0, ""},
{"SB",                                2, vashtani, station,   196, 196, 1, 0.0f, .00f,1700,1500,1300, 2400,1200,1400, 75, 0, "0000", 0, pulsed, 0, "3333", 2, ion,      photon, 11,  7, 90, 90,  8,  94, 0, ""},
{"TR",                                2, vashtani, freighter,  66,  36, 2, 5.2f, .12f, 300, 220, 160,  480, 220, 400, 30, 0, "0000", 0, pulsed, 0, "0000", 0, ion,      photon,  0,  0,  0,  0,  0,   0, 0, ""},
{"Kresh\xB4Ta class BC-WS",           2, vashtani, blade,     116,  86, 3, 7.0f, .20f, 820, 520, 360,  760, 380, 800, 60, 1, "1000", 3, pulsed,  8, "2010", 3, ion,      photon, 21, 13, 40, 40,  4, 183, 0, ""},
// others 51..54: pirates, marauders and a distant empire
{"Grelk FF-WS",                       8, grelk,    dart,       52,  36, 4, 9.5f, .30f, 260, 220, 200,  400, 240, 400, 40, 0, "1000", 3, pulsep,  6, "3010", 2, photon,   photon, 16, 12, 30, 30,  0,   0, 0, ""},
{"Unknown class",                     9, trazzik,  blade,     104,  76, 3, 7.5f, .22f, 600, 520, 460,  760, 420, 800, 75, 1, "0000", 0, pulsed, 0, "3030", 2, polaron,  photon, 21, 14, 40, 40,  8, 143, 0, ""},
{"Vel\xB4ua BB",                     10, velua,    needle,    140,  70, 2, 5.8f, .16f, 900, 780, 660, 1100, 520,1000, 65, 0, "0000", 0, pulsep, 0, "2020", 3, plasma,   photon, 23, 16, 60, 60,  5, 247, 0, ""},
{"Vel\xB4ua DD",                     10, velua,    needle,     62,  32, 4, 9.0f, .28f, 360, 320, 280,  400, 200, 500, 60, 0, "0000", 0, pulsep, 0, "1010", 2, plasma,   photon, 17, 12, 24, 24,  5, 117, 0, ""},
// Essarid 55..64: long-ranged, keen sensors, light hulls
{"Skaldrin class CL-EX",              3, essarid,  needle,     84,  40, 3, 8.0f, .24f, 480, 420, 380,  480, 220, 700, 80, 0, "0000", 0, pulsep, 0, "1010", 3, plasma,   photon, 22, 15, 40, 40,  3, 177, 0, ""},
{"Valdrith class BC-WS",              3, essarid,  blade,      84, 120, 2, 6.8f, .20f, 700, 600, 500,  720, 360, 850, 75, 0, "4010", 3, pulsep, 10, "1010", 3, plasma,   photon, 25, 16, 40, 40,  1, 273, 0, ""},
{"Kethrys class WD-FS",               3, essarid,  needle,     64,  30, 4, 9.0f, .28f, 340, 300, 260,  340, 160, 500, 80, 0, "0000", 0, pulsep, 0, "1010", 3, plasma,   photon, 17, 14, 40, 30,  3,  93, 0, ""},
{"Nocthar class CL-SC",               3, essarid,  needle,     80,  40, 3, 8.2f, .24f, 440, 400, 360,  460, 200, 700, 90, 1, "0000", 0, pulsep, 0, "1010", 2, plasma,   photon, 20, 15, 30, 30,  3, 164, 0, ""},
{"Vireske class FF-ES",               3, essarid,  needle,     50,  26, 5,10.0f, .32f, 280, 240, 200,  300, 140, 400, 75, 0, "2000", 3, pulsep,  7, "1000", 2, plasma,   photon, 18, 12, 24, 24,  0,   0, 0, ""},
{"SB",                                3, essarid,  station,   200, 200, 1, 0.0f, .00f,1800,1500,1500, 2000,1000,1600, 95, 0, "0000", 0, pulsep, 0, "2222", 3, plasma,   photon, 11,  8, 90, 90,  8,  94, 0, ""},
{"TR",                                3, essarid,  freighter,  68,  34, 2, 5.5f, .14f, 320, 280, 240,  420, 180, 400, 40, 0, "0000", 0, pulsep, 0, "0000", 0, plasma,   photon,  0,  0,  0,  0,  0,   0, 0, ""},
{"Zhe\xB4Morrin class CA-CC",         3, essarid,  needle,    104,  56, 3, 7.2f, .20f, 560, 480, 420,  560, 260, 750, 80, 0, "3000", 2, pulsep,  7, "1010", 3, plasma,   photon, 20, 13, 40, 40,  5, 151, 3, "lancers"},
{"Zhe\xB4Morrin V class BC-CC",       3, essarid,  needle,      0,   0, 3, 6.8f, .18f, 660, 560, 480,  660, 320, 800, 80, 0, "3000", 2, pulsep,  8, "1010", 3, plasma,   photon, 21, 13, 40, 40,  5, 162, 5, "lancers"},
{"Zhe\xB4Morrin R class DN-WS",       3, essarid,  needle,      0,   0, 2, 6.4f, .16f, 800, 680, 560,  800, 400, 900, 80, 0, "3000", 3, pulsep, 10, "1010", 3, plasma,   photon, 27, 18, 50, 50,  5, 246, 0, ""},
// special 65..80: unique ships, open only to the admiralty
{"Species Ulveth Bioship",           13, ulveth,   organic,   180, 120, 2, 6.0f, .16f,1600,1500,1400, 2400,1200,1500, 90, 0, "0000", 0, pulsep, 0, "0000", 0, quantum,  photon,  0,  0,  0,  0,  1, 585, 0, ""},
{"Z\xB4Mirra class CA-CC",            9, zmirra,   deck,       98,  58, 3, 7.0f, .20f, 600, 520, 460,  640, 320, 750, 70, 0, "0000", 0, pulsep, 0, "1010", 2, polaron,  photon, 21, 14, 40, 40,  4, 169, 4, "raiders"},
{"Endgame Sellamyr",                  1, sellamyr, heavy,     176,  84, 2, 6.0f, .16f,2400,2200,2000, 3200,1600,2000, 95, 0, "0000", 0, pulsep, 0, "2020", 3, nessonic, photon, 32, 20, 99, 80, 13, 273, 0, ""},
{"Othrani Destroyer",                13, othrani,  dart,       70,  46, 4, 9.0f, .28f, 460, 420, 380,  520, 260, 600, 70, 0, "0000", 0, pulsep, 0, "0404", 2, polaron,  photon, 20, 13, 60, 40,  1, 208, 0, ""},
{"Sundrevar R class BB-WS",           1, aldemar,  heavy,     140,  66, 2, 6.0f, .16f, 980, 820, 680, 1150, 600,1050, 70, 0, "0000", 0, pulsep, 0, "5010", 3, quantum,  photon, 25, 16, 70, 60, 17, 156, 0, ""},
{"CALDRIN class FF-EX",               1, aldemar,  dart,       60,  40, 5,10.0f, .32f, 420, 360, 300,  420, 200, 600, 70, 0, "0000", 0, pulsep, 0, "4020", 2, quantum,  photon, 20, 13, 40, 40,  6, 130, 0, ""},
{"Sevrallo class FF-SC",              3, essarid,  needle,     54,  28, 5,10.5f, .34f, 320, 280, 240,  320, 150, 500, 90, 1, "0000", 0, pulsep, 0, "1000", 2, plasma,   photon, 18, 13, 30, 30,  2, 143, 0, ""},
{"Ordessan class BC-WS",              6, hesperane, crescent, 118,  90, 3, 7.0f, .20f, 900, 600, 440,  800, 420, 900, 65, 0, "4000", 3, pulsep,  9, "3020", 2, polaron,  photon, 23, 14, 50, 50,  6, 195, 0, ""},
{"Ysvandel class BB-TS",              4, obrenti,  block,     150,  80, 2, 5.5f, .14f,1100, 950, 800, 1400, 900,1600, 80, 0, "0000", 0, pulsep, 0, "3030", 3, quantum,  photon, 26, 17, 70, 70,  5, 234, 0, ""},
{"Tesmarin class BB-TS",              1, tesmarin, wing,      150,  92, 2, 6.5f, .18f,1800,1600,1500, 2200,1100,2400, 99, 0, "0000", 0, pulsep, 0, "2020", 3, vellaxon, photon, 29, 20, 99, 80,  5, 325, 0, ""},
{"Gaskirran class BC-FS",             2, vashtani, blade,     120,  88, 3, 7.0f, .20f, 860, 560, 380,  780, 400, 850, 60, 0, "2000", 3, pulsed,  8, "3010", 3, ion,      photon, 25, 16, 60, 50,  8, 169, 0, ""},
{"Morthessk class BB-WS",             5, xyloth,   wing,       84, 130, 2, 6.0f, .16f, 900, 800, 700, 1200, 700,1200, 70, 1, "4333", 3, pulsep,  9, "3222", 2, plasma,   photon, 23, 16, 60, 60,  0,   0, 0, ""},
{"Cassovar class BB-WS",              2, vashtani, bow,       156,  92, 2, 6.0f, .16f,1200, 820, 560, 1150, 560,1000, 65, 0, "0000", 0, pulsed, 0, "4040", 3, ion,      photon, 25, 16, 70, 60,  7, 247, 0, ""},
{"Warship Sellamyr BB-WS",            1, sellamyr, heavy,       0,   0, 2, 6.0f, .16f,1500,1300,1100, 1900, 950,1500, 85, 0, "0000", 0, pulsep, 0, "6222", 2, quantum,  photon, 26, 17, 90, 80, 18, 182, 0, ""},
{"Mollarak class BC-WS",              2, vashtani, heavy,     128,  70, 3, 6.8f, .20f, 820, 600, 440,  860, 460, 850, 60, 0, "2121", 3, pulsed, 10, "1000", 3, ion,      photon, 26, 17, 50, 40,  0,   0, 0, ""},
{"Dholvanek mothership with eyes",   10, dholvanek, organic,  190, 150, 1, 4.8f, .12f,1500,1400,1300, 2600,1300,1800, 80, 0, "0000", 0, pulsep, 0, "1010", 2, polaron,  photon, 23, 16, 50, 50,  6, 195,12, "raiders"},
};

// Fighter files, written into the special folder; "interceptors" is the
// fighter type of the type table. Every fighter is drawn with one sprite.
struct FighterDesign {
  // The name that ship rows use in fightertype. It has to be unique, because the classname of
  // every fighter row is the same "fighters" and cannot tell them apart.
  const char* file;
  // A full ship row, so that fighters pass through the same functions as ships, such as
  // lodfilelines and designmounts. Launch bay values are 0 here.
  ShipDesign design;
};
// The length is taken from the rows, so a new fighter needs no count changed, unlike the ship
// table. Position carries no type number here. Armament differs by row: lancers have a torpedo
// launcher in place of the pulse emitters, and drones have no beam.
inline constexpr FighterDesign fighterdesigns[] = {
{"interceptors", {"fighters",          1, aldemar,  dart,       20,  16, 6,12.0f, .40f,  60,  50,  40,   70,  30, 100, 30, 0, "1000", 2, pulsep,  4, "0000", 0, quantum,  photon,  0,  0,  0,  0,  1,  39, 0, ""}},
{"drones",       {"fighters",          5, xyloth,   dart,       20,  16, 6,11.0f, .38f,  70,  60,  50,   80,  40, 100, 30, 0, "1000", 2, pulsep,  5, "0000", 0, plasma,   photon,  0,  0,  0,  0,  0,   0, 0, ""}},
{"lancers",      {"fighters",          3, essarid,  dart,       20,  16, 6,12.5f, .42f,  50,  40,  40,   60,  30, 100, 40, 0, "0000", 0, pulsep,  0, "1000", 1, plasma,   photon, 10,  8, 10, 10,  1,  39, 0, ""}},
{"raiders",      {"fighters",         13, dholvanek, dart,      20,  16, 6,12.0f, .40f,  60,  50,  40,   70,  30, 100, 30, 0, "1000", 2, pulsep,  4, "0000", 0, polaron,  photon,  0,  0,  0,  0,  1,  32, 0, ""}},
};
// clang-format on

// Whose sprite and whose schematic a type is drawn with (the borrowing of
// the battle set-up); a type's hull geometry is that of its schematic.
constexpr int spritesource(int t) {
  // Each result is final and must not need a second lookup: every row named as a source returns
  // itself and has a size of its own. A new case has to keep to this, since the function does not
  // follow chains.
  switch (t) {
    case 6: return 5;
    // Only the pictures are shared. Row 18 keeps its own stronger shields and its 16 beams against
    // the 12 of row 17.
    case 18: return 17;
    case 23: return 22;
    // Both neighbours borrow from the row between them, so resizing row 27 changes three types.
    // Row 28 has pulse emitters while the other two have none, and its mounts still have to fit on
    // that one hull.
    case 26: case 28: return 27;
    // The one case that crosses makers: the obrenti station appears with the aldemar station's
    // sprite, so the look in row 34 does not show there.
    case 34: return 4;
    // The source has the higher number here, as it does for row 26, so a loop over the types
    // cannot count on the source having been handled already.
    case 41: return 42;
    case 47: return 46;
    case 63: case 64: return 62;
    // Types with a sprite of their own land here, and so does any number outside 0 to 80, which
    // comes back unchanged. The caller must check the range before using the result as an index.
    default: return t;
  }
}
// Type 78 is the exception: it keeps a sprite of its own but shares the schematic, and with it the
// 176 by 84 geometry, of row 67, because its own size is 0 0. The mapping also matters for
// fixedschematic, which lists 67 but not 78 and would return false for 78 itself.
constexpr int wireframesource(int t) { return t == 78 ? 67 : spritesource(t); }

}  // namespace gendata
