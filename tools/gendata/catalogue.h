/*
 * Holds the compile-time tables that tie a path to the shape its picture must have, plus the sound
 * list and two shared constants. The path is the key: drawing code asks for a canvas by path, lays
 * the drawing out from the size it gets and saves under the same path, so a new picture needs its
 * row here first. Families that differ only in name or scale come from macros, which are undefined
 * again right after use. As inline constexpr data, the tables can be included in several source
 * files without clashing definitions.
 */
#pragma once
// Every picture and sound file the generator's art part writes, with the
// sizes and frame layouts the game relies on. The generator refuses to save a
// picture that does not match its row, and the data-folder test reads the same
// table, so the list exists once.
#include <string_view>

namespace gendata {

// Rows fill these fields by position, so a new field in the middle would shift the values of all
// rows, and several neighbours are plain ints that the compiler would not tell apart. In a strip
// the numbers must agree with each other: smoke2.bmp is 459 by 27 with frames of 27 by 27, and 17
// x 27 = 459. Change a frame size and the picture size has to change with it.
struct CatalogueFile {
  // The view points at string literals, which live as long as the program. The macros build it
  // from adjacent literals, which the compiler joins: "bluesmoke" with "2.bmp" gives
  // game/effects/smoke/bluesmoke2.bmp. Spelling counts down to the case, as some names hold
  // capitals (Pointer.bmp, LOADING.bmp) and a case-sensitive file system keeps them apart.
  std::string_view path;  // below the data root, '/' separated, with extension
  // Map objects divide their zoom-1 size by 2 and by 4 in whole numbers: 1024 gives 512 and 256,
  // 768 gives 384 and 192, 384 gives 192 and 96. The shrinking code takes the ratio of the widths
  // as its whole-number block size, so a new size should be a multiple of 4. Much of the drawing
  // follows the size by itself, but fixed positions do not, such as the split at 151.5 in mapa.bmp
  // or the place of the login button, and need changing by hand.
  int width, height;      // the picture's size
  // Strips may run either way. The effects lie side by side: explosion.bmp is 1615 wide, which is
  // 17 frames of 95. The rank insignia are stacked: pecky1.bmp is 156 high, 6 frames of 26, and
  // pecky2.bmp is 175 high, 5 frames of 35. The drawing code for the insignia has 26 and 35
  // written out as its row pitch, so these values and that code must change together.
  int framew, frameh;     // frame size; 0 = the whole picture is one frame
  // In every strip this count times the frame size fills the picture exactly. It counts the frames
  // present: smoke trails say 17 although their frame 0 is not drawn. Pictures without a frame
  // size have 1.
  int frames;             // frames the game draws from it
  // Set for .jpg files too: the map objects are keyed although JPEG alters pixel values slightly,
  // which is why their drawing code keeps the dark parts of a planet well above black. Where it is
  // false, as for the battle skins and loading pictures, black is an ordinary colour. In a keyed
  // picture a dark area needs some colour to stay visible, like the map ground's 10, 18, 34.
  bool transparent;       // black is the colour key (never used inside the drawing)
};

// Sizes that are ours to choose are fixed here too, so that a change is one edit.
inline constexpr CatalogueFile catalogue[] = {
    // Built-in panel items 0-37.
    {"game/builtin/qnzv2.jpg", 798, 368, 0, 0, 1, false},
    {"game/builtin/skarvel.jpg", 254, 150, 0, 0, 1, false},
    {"game/builtin/pointer3.bmp", 20, 32, 0, 0, 1, true},
    {"game/builtin/wbar.bmp", 28, 5, 0, 0, 1, false},
    {"game/builtin/sbar.bmp", 28, 5, 0, 0, 1, false},
    {"game/builtin/ebar.bmp", 28, 5, 0, 0, 1, false},
    {"game/builtin/bbar.bmp", 28, 5, 0, 0, 1, false},
    {"game/builtin/bbbar.bmp", 28, 5, 0, 0, 1, false},
    {"game/builtin/targetrectangle.bmp", 13, 5, 0, 0, 1, false},
    {"game/builtin/targetrectangle2.bmp", 7, 3, 0, 0, 1, false},
    {"game/builtin/targetrectangle3.bmp", 4, 2, 0, 0, 1, false},
    {"game/builtin/Pointer.bmp", 16, 28, 0, 0, 1, true},
    {"game/builtin/EtargetRT.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/EtargetLT.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/EtargetLB.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/EtargetRB.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/EtargetRT2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/EtargetLT2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/EtargetLB2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/EtargetRB2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/EtargetRT3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/EtargetLT3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/EtargetLB3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/EtargetRB3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/BEtargetRT.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/BEtargetLT.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/BEtargetLB.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/BEtargetRB.bmp", 33, 10, 0, 0, 1, true},
    {"game/builtin/BEtargetRT2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/BEtargetLT2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/BEtargetLB2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/BEtargetRB2.bmp", 17, 5, 0, 0, 1, true},
    {"game/builtin/BEtargetRT3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/BEtargetLT3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/BEtargetLB3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/BEtargetRB3.bmp", 9, 3, 0, 0, 1, true},
    {"game/builtin/Pointer2.bmp", 16, 28, 0, 0, 1, true},
    {"game/builtin/LOADING.bmp", 420, 64, 0, 0, 1, true},

    // Panel items 38-43, the battle skins and the mission text panel.
    {"game/interface/general.bmp", 800, 174, 0, 0, 1, false},
    {"game/interface/leftbar.bmp", 112, 174, 0, 0, 1, false},
    {"game/interface/rightbar.bmp", 112, 174, 0, 0, 1, false},
    {"game/interface/paused.bmp", 336, 72, 0, 0, 1, false},
    {"game/interface/pyrthskin.bmp", 800, 174, 0, 0, 1, false},
    {"game/interface/trelloch.bmp", 800, 174, 0, 0, 1, false},
    {"game/interface/quilmor.bmp", 800, 174, 0, 0, 1, false},
    {"game/interface/briefing.bmp", 640, 440, 0, 0, 1, false},
    {"menu/pavrel/pecky1.bmp", 100, 156, 100, 26, 6, true},
    {"menu/pavrel/pecky2.bmp", 100, 175, 100, 35, 5, true},

    // Particles 0-48: shots, flashes of 16 frames, smoke trails of 17 (frames 1-16 drawn).
    {"game/effects/quantum.bmp", 18, 18, 0, 0, 1, true},
    {"game/effects/photon.bmp", 16, 16, 0, 0, 1, true},
    {"game/effects/plasma.bmp", 18, 18, 0, 0, 1, true},
    {"game/effects/ion.bmp", 14, 14, 0, 0, 1, true},
    {"game/effects/polaron.bmp", 16, 16, 0, 0, 1, true},
    {"game/effects/pulsep.bmp", 12, 12, 0, 0, 1, true},
    {"game/effects/pulsed.bmp", 12, 12, 0, 0, 1, true},
    {"game/effects/explosion.bmp", 1615, 112, 95, 112, 17, true},
    {"game/effects/smoke.bmp", 544, 32, 32, 32, 17, true},
    {"game/effects/shieldhit.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/shieldhitg.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/shieldhitgy.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/bluesmoke.bmp", 544, 32, 32, 32, 17, true},
    {"game/effects/greensmoke.bmp", 544, 32, 32, 32, 17, true},
    {"game/effects/particles.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/smallexplosion.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/smallexplosiongreen.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/explosiongreen.bmp", 1615, 112, 95, 112, 17, true},
    {"game/effects/particlesgreen.bmp", 512, 32, 32, 32, 16, true},
    {"game/effects/nessonic.bmp", 16, 16, 0, 0, 1, true},
    {"game/effects/glow.bmp", 32, 32, 0, 0, 1, true},
    {"game/effects/vellaxon.bmp", 14, 14, 0, 0, 1, true},
#define GENDATA_SMOKE(series)                                                          \
  {"game/effects/smoke/" series "1.bmp", 544, 32, 32, 32, 17, true},                   \
      {"game/effects/smoke/" series "2.bmp", 459, 27, 27, 27, 17, true},               \
      {"game/effects/smoke/" series "3.bmp", 357, 21, 21, 21, 17, true},               \
      {"game/effects/smoke/" series "4.bmp", 272, 16, 16, 16, 17, true},               \
      {"game/effects/smoke/" series "5.bmp", 221, 13, 13, 13, 17, true},               \
      {"game/effects/smoke/" series "6.bmp", 187, 11, 11, 11, 17, true},               \
      {"game/effects/smoke/" series "7.bmp", 136, 8, 8, 8, 17, true},                  \
      {"game/effects/smoke/" series "8.bmp", 119, 7, 7, 7, 17, true},                  \
      {"game/effects/smoke/" series "9.bmp", 85, 5, 5, 5, 17, true}
    GENDATA_SMOKE("smoke"),
    GENDATA_SMOKE("bluesmoke"),
    GENDATA_SMOKE("greensmoke"),
#undef GENDATA_SMOKE

    // Login frame, emblems, and the editor's 44 pieces and buttons.
    {"menu/pavrel/loginleft.bmp", 133, 365, 0, 0, 1, true},
    {"menu/pavrel/logintop.bmp", 433, 80, 0, 0, 1, true},
    {"menu/pavrel/loginright.bmp", 133, 365, 0, 0, 1, true},
    {"menu/pavrel/loginbottom.bmp", 433, 26, 0, 0, 1, true},
    {"menu/znak1.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak2.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak3.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak4.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak5.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak6.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak7.bmp", 102, 102, 0, 0, 1, true},
    {"menu/znak8.bmp", 102, 102, 0, 0, 1, true},
    {"menu/pavrel/s1.bmp", 20, 50, 0, 0, 1, true},
    {"menu/pavrel/s2.bmp", 20, 50, 0, 0, 1, true},
    {"menu/pavrel/lefttopup.bmp", 135, 140, 0, 0, 1, true},
    {"menu/pavrel/topline.bmp", 889, 8, 0, 0, 1, true},
    {"menu/pavrel/lefttopdown.bmp", 131, 140, 0, 0, 1, true},
    {"menu/pavrel/topline2.bmp", 893, 8, 0, 0, 1, true},
    {"menu/pavrel/lefttopdown2.bmp", 135, 255, 0, 0, 1, true},
    {"menu/pavrel/topline3.bmp", 889, 8, 0, 0, 1, true},
    {"menu/pavrel/leftbottomup.bmp", 133, 233, 0, 0, 1, true},
    {"menu/pavrel/bottomline.bmp", 891, 8, 0, 0, 1, true},
    {"menu/pavrel/textleft.bmp", 20, 275, 0, 0, 1, true},
    {"menu/pavrel/texttop.bmp", 410, 25, 0, 0, 1, true},
    {"menu/pavrel/textright.bmp", 28, 275, 0, 0, 1, true},
    {"menu/pavrel/textbottom.bmp", 410, 30, 0, 0, 1, true},
    {"menu/pavrel/mapaleft.bmp", 40, 320, 0, 0, 1, true},
    {"menu/pavrel/mapa.bmp", 345, 300, 0, 0, 1, true},
    {"menu/pavrel/maparight.bmp", 55, 320, 0, 0, 1, true},
    {"menu/pavrel/add.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/add2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/target.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/target2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/remove.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/remove2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/autotarget.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/autotarget2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/reset.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/reset2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/start.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/start2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/exit.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/exit2.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/bar.bmp", 127, 18, 0, 0, 1, true},
    {"menu/pavrel/effects.bmp", 157, 17, 0, 0, 1, true},
    {"menu/pavrel/effects2.bmp", 157, 17, 0, 0, 1, true},
    {"menu/pavrel/sounds.bmp", 158, 17, 0, 0, 1, true},
    {"menu/pavrel/sounds2.bmp", 158, 17, 0, 0, 1, true},
    {"menu/pavrel/prev.bmp", 124, 17, 0, 0, 1, true},
    {"menu/pavrel/prev2.bmp", 124, 17, 0, 0, 1, true},
    {"menu/pavrel/next.bmp", 116, 17, 0, 0, 1, true},
    {"menu/pavrel/next2.bmp", 116, 17, 0, 0, 1, true},
    {"menu/pavrel/savebattle.bmp", 126, 17, 0, 0, 1, true},
    {"menu/pavrel/savebattle2.bmp", 126, 17, 0, 0, 1, true},
    {"menu/pavrel/stats.bmp", 125, 17, 0, 0, 1, true},
    {"menu/pavrel/stats2.bmp", 125, 17, 0, 0, 1, true},

    // Map objects at zoom 1, 2 and 4 (base, base2, base3).
#define GENDATA_MAPOBJECT(base, size)                                        \
  {"game/mapobjects/" base ".jpg", size, size, 0, 0, 1, true},               \
      {"game/mapobjects/" base "2.jpg", size / 2, size / 2, 0, 0, 1, true},  \
      {"game/mapobjects/" base "3.jpg", size / 4, size / 4, 0, 0, 1, true}
    GENDATA_MAPOBJECT("yellownebula", 1024),
    GENDATA_MAPOBJECT("rednebula", 1024),
    GENDATA_MAPOBJECT("greennebula", 1024),
    GENDATA_MAPOBJECT("bluenebula", 1024),
    GENDATA_MAPOBJECT("purplenebula", 1024),
    GENDATA_MAPOBJECT("planet6", 1024),
    GENDATA_MAPOBJECT("planet1", 1024),
    GENDATA_MAPOBJECT("planet2", 1024),
    GENDATA_MAPOBJECT("planet3", 1024),
    GENDATA_MAPOBJECT("moon1", 384),
    GENDATA_MAPOBJECT("moon2", 384),
    GENDATA_MAPOBJECT("planet4", 1024),
    GENDATA_MAPOBJECT("planet5", 1024),
    GENDATA_MAPOBJECT("planet7", 1024),
    GENDATA_MAPOBJECT("planet8", 1024),
    GENDATA_MAPOBJECT("planet9", 1024),
    GENDATA_MAPOBJECT("planet10", 1024),
    GENDATA_MAPOBJECT("moon3", 384),
    GENDATA_MAPOBJECT("redsun", 768),
    GENDATA_MAPOBJECT("whitesun", 768),
    GENDATA_MAPOBJECT("yellowsun", 768),
#undef GENDATA_MAPOBJECT

    // Loading pictures, drawn centred on the 1024 x 768 screen.
    {"loading/aliedfleet.jpg", 650, 492, 0, 0, 1, false},
    {"loading/obrentifleet.jpg", 650, 492, 0, 0, 1, false},
    {"loading/ostrakar.jpg", 650, 492, 0, 0, 1, false},
    {"loading/halvenor.jpg", 650, 492, 0, 0, 1, false},
    {"loading/fighters.jpg", 650, 492, 0, 0, 1, false},
    {"loading/fleet.jpg", 650, 492, 0, 0, 1, false},
    {"loading/durghal.jpg", 650, 492, 0, 0, 1, false},
    {"loading/hardhit.jpg", 650, 492, 0, 0, 1, false},
    {"loading/kesvarrin.jpg", 650, 492, 0, 0, 1, false},
    {"loading/kesvarrinblow.jpg", 650, 492, 0, 0, 1, false},
    {"loading/vashtani.jpg", 650, 492, 0, 0, 1, false},
    {"loading/dessaro.jpg", 650, 492, 0, 0, 1, false},
    {"loading/quantum.jpg", 650, 492, 0, 0, 1, false},
    {"loading/shipyard2.jpg", 650, 492, 0, 0, 1, false},
    {"loading/shipyard.jpg", 650, 492, 0, 0, 1, false},
    {"loading/Orvellomire2.jpg", 650, 492, 0, 0, 1, false},
    {"loading/Orvellomire.jpg", 650, 492, 0, 0, 1, false},
    {"loading/kreshta.jpg", 650, 492, 0, 0, 1, false},
    {"loading/imbraxis.jpg", 650, 492, 0, 0, 1, false},
};

// The 22 sounds, in list order, written as sounds/<name>.wav.
struct CatalogueSound {
  // The bare name, without folder or extension: "Beep" stands for sounds/Beep.wav. Capitals are
  // part of the name.
  std::string_view name;
  // True for the tractor sound alone. A looped sound runs from its last sample straight into its
  // first, so the two ends have to join smoothly or each pass clicks.
  bool looped;
};

// Position carries meaning as well as name, counted from 0: Photonsnd is 0, tractor 11 and
// SensorSweep 21. Inserting or sorting would shift the entries behind, so a new sound belongs at
// the end. The array takes its length from the list, and no separate count needs updating.
inline constexpr CatalogueSound cataloguesounds[] = {
    {"Photonsnd", false},    {"Stralor", false},      {"Edisruptor", false},     {"Vdisruptor", false},
    {"Obeam", false},        {"Xbeam", false},        {"Hbeam", false},          {"Pulse", false},
    {"HitShield", false},    {"HitArmour", false},    {"HitHull", false},        {"tractor", true},
    {"Exploze", false},      {"Beep", false},         {"Notavailable", false},   {"Confirm", false},
    {"Back", false},         {"CloakEngaged", false}, {"CloakDisengaged", false}, {"WarpIn", false},
    {"WarpOut", false},      {"SensorSweep", false},
};

// Samples per second, so a sound of half a second takes 11025 samples. Frequencies above half the
// rate, 11025 Hz, cannot be held and fold back as false tones, which limits how high a synthesised
// sound may go.
inline constexpr int soundrate = 22050;
// Written like the picture paths, '/' separated and with its extension, and in the same folder as
// the panel pictures. It has no row in the table above because a text file has no size or frames
// to check.
inline constexpr std::string_view panellayout = "game/interface/panel.txt";

}  // namespace gendata
