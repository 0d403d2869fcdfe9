// The mark tables. Entries whose marks came with the classes keep those
// coordinates and shifts. Every other entry is ours, placed by one rule on
// the mounts of the generated schematic (schematic pixel + (165, 32) from the
// panel origin): a beam emitter is a short line, (x - 3, y) to (x + 3, y),
// through its mount along the ship's length (down the picture for a ship drawn
// bow up); a launcher or pulse emitter is a row of 2 x 2 boxes along the
// length, 8 pixels apart for tubes and 9 for cells, centred on the mount. Ours
// are panel-relative, except in classes whose coordinates are screen-absolute
// as a whole (the Talvaskar beams, the Valdrith launchers): there the value is
// the one that lands on the mount at 1024 x 768.
#include "display/marktables.h"

namespace marktables {

namespace {

// clang-format off
constexpr Mark othranidestroyerbeams[] = {
    line(1, {{368, 88}, {374, 88}}),
};
// Emitters run in pairs mirrored about y = 88, odd numbers below the line and even above: 94 and
// 82 are both 6 away, 97 and 79 both 9. A mount moved on one side needs its partner moved by the
// same amount. The first number in line() is the emitter number markof matches, so the order of
// the lines carries no meaning.
constexpr Mark unknownclassbeams[] = {
    line(1, {{324, 94}, {330, 94}}),
    line(2, {{324, 82}, {330, 82}}),
    line(3, {{297, 96}, {303, 96}}),
    line(4, {{297, 80}, {303, 80}}),
    line(5, {{269, 96}, {275, 96}}),
    line(6, {{269, 80}, {275, 80}}),
    line(7, {{242, 97}, {248, 97}}),
    line(8, {{242, 79}, {248, 79}}),
};
// Emitter 1 sits alone on the centre line y = 88, which turns the pairing round: even numbers lie
// below the line and odd above, as with 2 at 94 and 3 at 82. Check which scheme a set uses before
// adding a pair.
constexpr Mark veluaddbeams[] = {
    line(1, {{357, 88}, {363, 88}}),
    line(2, {{338, 94}, {344, 94}}),
    line(3, {{338, 82}, {344, 82}}),
    line(4, {{222, 98}, {228, 98}}),
    line(5, {{222, 78}, {228, 78}}),
};
// None of these five follows the six-pixel rule. Emitters 1 to 3 are strokes across the ship, and
// 4 and 5 slant towards each other, from y = 68 to 75 and from 108 to 100. Recomputing them from a
// mount position would lose the shape.
constexpr Mark tesmarinclassbbtsbeams[] = {
    line(1, {{377, 83}, {377, 93}}),
    line(2, {{297, 42}, {297, 49}}),
    line(3, {{297, 126}, {297, 133}}),
    line(4, {{326, 68}, {349, 75}}),
    line(5, {{326, 108}, {349, 100}}),
};
// Two coordinate systems meet in this set. Emitters 1 to 5 are panel-relative; 6 to 18 are screen
// positions that gain (117, 169) at widths other than 800, so emitter 8 starts at (292, 486) on an
// 800 screen and at (409, 655) otherwise. Emitters 6 to 18 repeat numbers 1 to 13 of the Ferrolan
// set, five higher, so a change to one of those shapes has to be made in both.
constexpr Mark warshipsellamyrbbwsbeams[] = {
    line(1, {{355, 88}, {365, 88}}),
    line(2, {{337, 69}, {347, 69}}),
    line(3, {{337, 107}, {347, 107}}),
    line(4, {{220, 77}, {230, 77}}),
    line(5, {{220, 99}, {230, 99}}),
    shifted(arc(6, {275, 483}, {382, 545}, {380, 505}, {312, 484}), Ref::screen, {117, 169}),
    shifted(arc(7, {275, 483}, {382, 545}, {312, 542}, {380, 522}), Ref::screen, {117, 169}),
    shifted(line(8, {{292, 486}, {284, 492}}), Ref::screen, {117, 169}),
    shifted(line(9, {{292, 540}, {284, 534}}), Ref::screen, {117, 169}),
    shifted(arc(10, {250, 472}, {412, 564}, {403, 506}, {308, 478}), Ref::screen, {117, 169}),
    shifted(arc(11, {250, 453}, {412, 556}, {308, 550}, {404, 520}), Ref::screen, {117, 169}),
    shifted(line(12, {{290, 482}, {279, 490}}), Ref::screen, {117, 169}),
    shifted(line(13, {{290, 544}, {279, 537}}), Ref::screen, {117, 169}),
    shifted(line(14, {{283, 500}, {283, 527}}), Ref::screen, {117, 169}),
    shifted(line(15, {{221, 487}, {210, 487}}), Ref::screen, {117, 169}),
    shifted(line(16, {{221, 540}, {210, 540}}), Ref::screen, {117, 169}),
    shifted(line(17, {{187, 504}, {186, 511}}), Ref::screen, {117, 169}),
    shifted(line(18, {{186, 516}, {187, 523}}), Ref::screen, {117, 169}),
};
// One emitter is all this class has here. markof returns null for emitter 2 or above and nothing
// is drawn. The class has no entry in the torpedo or pulse table either, so those calls draw
// nothing for it.
constexpr Mark speciesulvethbioshipbeams[] = {
    line(1, {{353, 88}, {359, 88}}),
};
// The pairs widen from bow to stern, 7, 15 and 16 pixels either side of y = 88. Both lines of a
// pair share their x values, so only y tells them apart.
constexpr Mark caldrinclassffexbeams[] = {
    line(1, {{327, 95}, {333, 95}}),
    line(2, {{327, 81}, {333, 81}}),
    line(3, {{283, 103}, {289, 103}}),
    line(4, {{283, 73}, {289, 73}}),
    line(5, {{237, 104}, {243, 104}}),
    line(6, {{237, 72}, {243, 72}}),
};
// Eight mounts form a ring round (293, 88), at offsets of (40, 16) and (16, 40) with their signs
// varied. Numbering starts at the lower right and goes clockwise on the screen: 1 is at (333,
// 104), 3 at (277, 128), 8 at (333, 72). Six station entries share this set, so moving one mark
// moves it for all six.
constexpr Mark ixtavalclassbattlestationbeams[] = {
    line(1, {{330, 104}, {336, 104}}),
    line(2, {{306, 128}, {312, 128}}),
    line(3, {{274, 128}, {280, 128}}),
    line(4, {{250, 104}, {256, 104}}),
    line(5, {{250, 72}, {256, 72}}),
    line(6, {{274, 48}, {280, 48}}),
    line(7, {{306, 48}, {312, 48}}),
    line(8, {{330, 72}, {336, 72}}),
};
// The three mounts lie about 43 pixels from (293, 88), a third of a turn apart: offsets (40, 16),
// (-34, 26) and (-6, -43). There is no mirrored pair to keep in step here; moving one mount breaks
// the even spacing instead.
constexpr Mark tubeams[] = {
    line(1, {{330, 104}, {336, 104}}),
    line(2, {{256, 114}, {262, 114}}),
    line(3, {{284, 45}, {290, 45}}),
};
constexpr Mark zmirraclasscaccbeams[] = {
    line(1, {{332, 108}, {338, 108}}),
    line(2, {{332, 68}, {338, 68}}),
    line(3, {{231, 108}, {237, 108}}),
    line(4, {{231, 68}, {237, 68}}),
};
// Emitter 1 is on the centre line near the bow, and 2 and 3 are a pair 8 pixels either side of it.
constexpr Mark noctharclassclscbeams[] = {
    line(1, {{363, 88}, {369, 88}}),
    line(2, {{300, 96}, {306, 96}}),
    line(3, {{300, 80}, {306, 80}}),
};
// Shared by the Quellox and Tactical Quellox entries, so an edit shows on both. The five pairs
// stand 17, 22, 22, 22 and 15 pixels from y = 88, odd numbers below.
constexpr Mark quelloxclassbbccbeams[] = {
    line(1, {{324, 105}, {330, 105}}),
    line(2, {{324, 71}, {330, 71}}),
    line(3, {{304, 110}, {310, 110}}),
    line(4, {{304, 66}, {310, 66}}),
    line(5, {{283, 110}, {289, 110}}),
    line(6, {{283, 66}, {289, 66}}),
    line(7, {{263, 110}, {269, 110}}),
    line(8, {{263, 66}, {269, 66}}),
    line(9, {{242, 103}, {248, 103}}),
    line(10, {{242, 73}, {248, 73}}),
};
// Four pairs that close in towards the stern, 39, 35, 28 and 17 pixels from y = 88. The mounts
// step back by 26 or 27 pixels because an even spacing is rounded to whole pixels.
constexpr Mark lissarnclassbbwsbeams[] = {
    line(1, {{323, 127}, {329, 127}}),
    line(2, {{323, 49}, {329, 49}}),
    line(3, {{297, 123}, {303, 123}}),
    line(4, {{297, 53}, {303, 53}}),
    line(5, {{270, 116}, {276, 116}}),
    line(6, {{270, 60}, {276, 60}}),
    line(7, {{243, 105}, {249, 105}}),
    line(8, {{243, 71}, {249, 71}}),
};
// The Carvindel, Interceptor and Glomarre sets look alike but differ by a few pixels in x: the
// front pair is centred on 330, 328 and 329, the rear pair on 240, 244 and 242. They cannot be
// folded into one set without moving marks.
constexpr Mark carvindelclasscascbeams[] = {
    line(1, {{327, 105}, {333, 105}}),
    line(2, {{327, 71}, {333, 71}}),
    line(3, {{237, 103}, {243, 103}}),
    line(4, {{237, 73}, {243, 73}}),
};
constexpr Mark interceptorclasswdexbeams[] = {
    line(1, {{325, 105}, {331, 105}}),
    line(2, {{325, 71}, {331, 71}}),
    line(3, {{241, 103}, {247, 103}}),
    line(4, {{241, 73}, {247, 73}}),
};
// Three Glomarre classes point at this one set. Their torpedo marks are shared in the same way,
// while the pulse table lists only the BB-WS.
constexpr Mark glomarreclassbcccbeams[] = {
    line(1, {{326, 105}, {332, 105}}),
    line(2, {{326, 71}, {332, 71}}),
    line(3, {{239, 103}, {245, 103}}),
    line(4, {{239, 73}, {245, 73}}),
};
constexpr Mark ysvandelclassbbtsbeams[] = {
    line(1, {{371, 88}, {377, 88}}),
    line(2, {{337, 103}, {343, 103}}),
    line(3, {{337, 73}, {343, 73}}),
    line(4, {{224, 103}, {230, 103}}),
    line(5, {{224, 73}, {230, 73}}),
};
// Emitters 1 and 6 are double arcs of six points: two corners, then two pairs of end points.
// drawmark's loop draws the pair at 2 and 3, then the pair at 4 and 5, both inside the same
// corners. The end points are identical for both emitters and only the corners differ, so 6 runs
// outside 1. Six points is also the limit, since px and py in drawmark hold six; a longer mark
// would write past them.
constexpr Mark cassovarclassbbwsbeams[] = {
    doublearc(1, {318, 55}, {386, 120}, {400, 86}, {313, 57}, {313, 117}, {400, 86}),
    line(2, {{303, 76}, {302, 83}}),
    line(3, {{303, 98}, {302, 91}}),
    line(4, {{262, 58}, {269, 69}}),
    line(5, {{262, 116}, {269, 105}}),
    doublearc(6, {312, 49}, {392, 126}, {400, 86}, {313, 57}, {313, 117}, {400, 86}),
    line(7, {{315, 76}, {315, 99}}),
};
// Three pairs, 39, 32 and 17 pixels from y = 88. The first and last pairs have the same
// coordinates as the two Pelgrath pairs, but the last is numbered 5 and 6 here and 3 and 4 there.
constexpr Mark ordessanclassbcwsbeams[] = {
    line(1, {{323, 127}, {329, 127}}),
    line(2, {{323, 49}, {329, 49}}),
    line(3, {{283, 120}, {289, 120}}),
    line(4, {{283, 56}, {289, 56}}),
    line(5, {{244, 105}, {250, 105}}),
    line(6, {{244, 71}, {250, 71}}),
};
// One bow emitter and eight pairs, 2 to 17, even numbers below the centre line. The pairs are 18
// or 19 pixels apart, as with 346, 328, 310 and 291. This is the R class; the plain Sundrevar
// class has its own key and a set of eleven.
constexpr Mark sundrevarrclassbbwsbeams[] = {
    line(1, {{378, 88}, {384, 88}}),
    line(2, {{343, 100}, {349, 100}}),
    line(3, {{343, 76}, {349, 76}}),
    line(4, {{325, 101}, {331, 101}}),
    line(5, {{325, 75}, {331, 75}}),
    line(6, {{307, 102}, {313, 102}}),
    line(7, {{307, 74}, {313, 74}}),
    line(8, {{288, 103}, {294, 103}}),
    line(9, {{288, 73}, {294, 73}}),
    line(10, {{270, 103}, {276, 103}}),
    line(11, {{270, 73}, {276, 73}}),
    line(12, {{252, 103}, {258, 103}}),
    line(13, {{252, 73}, {258, 73}}),
    line(14, {{234, 102}, {240, 102}}),
    line(15, {{234, 74}, {240, 74}}),
    line(16, {{216, 101}, {222, 101}}),
    line(17, {{216, 75}, {222, 75}}),
};
// These are the positions of Nocthar emitters 2 and 3, numbered 1 and 2 because this class has no
// emitter on the centre line. The numbers must follow the ship's own emitters, so the Nocthar set
// could not stand in for this one.
constexpr Mark sevralloclassffscbeams[] = {
    line(1, {{300, 96}, {306, 96}}),
    line(2, {{300, 80}, {306, 80}}),
};
// Equal to the unknown class's set except for emitters 5 and 6, which start at x = 270 here and at
// 269 there.
constexpr Mark gaskirranclassbcfsbeams[] = {
    line(1, {{324, 94}, {330, 94}}),
    line(2, {{324, 82}, {330, 82}}),
    line(3, {{297, 96}, {303, 96}}),
    line(4, {{297, 80}, {303, 80}}),
    line(5, {{270, 96}, {276, 96}}),
    line(6, {{270, 80}, {276, 80}}),
    line(7, {{242, 97}, {248, 97}}),
    line(8, {{242, 79}, {248, 79}}),
};
// The BB has its own key and its own set. Its numbering matches the DD's, bow emitter first and
// then two pairs, but the mounts are centred on x = 372, 343 and 223 rather than 360, 341 and 225.
constexpr Mark veluabbbeams[] = {
    line(1, {{369, 88}, {375, 88}}),
    line(2, {{340, 94}, {346, 94}}),
    line(3, {{340, 82}, {346, 82}}),
    line(4, {{220, 98}, {226, 98}}),
    line(5, {{220, 78}, {226, 78}}),
};
// Six pairs and no bow emitter, so odd numbers lie below the centre line. Distances from y = 88
// grow from 12 to 15 amidships and fall back to 13 at the stern.
constexpr Mark imbraxisclassbcwsbeams[] = {
    line(1, {{343, 100}, {349, 100}}),
    line(2, {{343, 76}, {349, 76}}),
    line(3, {{317, 102}, {323, 102}}),
    line(4, {{317, 74}, {323, 74}}),
    line(5, {{292, 103}, {298, 103}}),
    line(6, {{292, 73}, {298, 73}}),
    line(7, {{267, 103}, {273, 103}}),
    line(8, {{267, 73}, {273, 73}}),
    line(9, {{242, 103}, {248, 103}}),
    line(10, {{242, 73}, {248, 73}}),
    line(11, {{217, 101}, {223, 101}}),
    line(12, {{217, 75}, {223, 75}}),
};
// All five pairs stand 15 pixels from y = 88 and follow each other at exactly 27 pixels, centred
// on x = 338, 311, 284, 257 and 230.
constexpr Mark mekkotclassbcwsbeams[] = {
    line(1, {{335, 103}, {341, 103}}),
    line(2, {{335, 73}, {341, 73}}),
    line(3, {{308, 103}, {314, 103}}),
    line(4, {{308, 73}, {314, 73}}),
    line(5, {{281, 103}, {287, 103}}),
    line(6, {{281, 73}, {287, 73}}),
    line(7, {{254, 103}, {260, 103}}),
    line(8, {{254, 73}, {260, 73}}),
    line(9, {{227, 103}, {233, 103}}),
    line(10, {{227, 73}, {233, 73}}),
};
constexpr Mark druscaclasswdfsbeams[] = {
    line(1, {{361, 88}, {367, 88}}),
    line(2, {{332, 103}, {338, 103}}),
    line(3, {{332, 73}, {338, 73}}),
    line(4, {{231, 103}, {237, 103}}),
    line(5, {{231, 73}, {237, 73}}),
};
constexpr Mark pellikclassddesbeams[] = {
    line(1, {{331, 103}, {337, 103}}),
    line(2, {{331, 73}, {337, 73}}),
    line(3, {{232, 103}, {238, 103}}),
    line(4, {{232, 73}, {238, 73}}),
};
// Emitters 2 to 5 are polylines of four points: drawmark moves to the first and draws three
// segments through the rest. 2 and 3 mirror each other about y = 87.5, since 71 + 104 and 47 + 128
// both make 175. 4 and 5 are the same curves moved 4 pixels back and 4 towards the centre line, so
// (371, 71) becomes (367, 75). Changing one curve means recomputing the other three.
constexpr Mark weskarnclassddexbeams[] = {
    line(1, {{371, 82}, {371, 96}}),
    line(2, {{371, 71}, {358, 59}, {341, 51}, {322, 47}}),
    line(3, {{371, 104}, {358, 116}, {341, 124}, {322, 128}}),
    line(4, {{367, 75}, {354, 63}, {337, 55}, {318, 51}}),
    line(5, {{367, 100}, {354, 112}, {337, 120}, {318, 124}}),
};
constexpr Mark kethrysclasswdfsbeams[] = {
    line(1, {{362, 88}, {368, 88}}),
    line(2, {{301, 96}, {307, 96}}),
    line(3, {{301, 80}, {307, 80}}),
};
// Only the bow emitter differs from the Kethrys set, centred on x = 369 instead of 365; the pair 2
// and 3 is the same in both.
constexpr Mark skaldrinclassclexbeams[] = {
    line(1, {{366, 88}, {372, 88}}),
    line(2, {{301, 96}, {307, 96}}),
    line(3, {{301, 80}, {307, 80}}),
};
constexpr Mark zokhratclasscascbeams[] = {
    line(1, {{323, 94}, {329, 94}}),
    line(2, {{323, 82}, {329, 82}}),
    line(3, {{244, 97}, {250, 97}}),
    line(4, {{244, 79}, {250, 79}}),
};
constexpr Mark quessalinclassffesbeams[] = {
    line(1, {{345, 88}, {351, 88}}),
    line(2, {{330, 95}, {336, 95}}),
    line(3, {{330, 81}, {336, 81}}),
    line(4, {{298, 101}, {304, 101}}),
    line(5, {{298, 75}, {304, 75}}),
    line(6, {{266, 105}, {272, 105}}),
    line(7, {{266, 71}, {272, 71}}),
    line(8, {{234, 104}, {240, 104}}),
    line(9, {{234, 72}, {240, 72}}),
};
// Shared by two entries, the Pyrrin R class DD-ES and the Pyrrin class FF-SC, although it carries
// the name of the first. Emitter 1 is on the centre line and five pairs follow, 24 pixels apart.
constexpr Mark pyrrinrclassddesbeams[] = {
    line(1, {{347, 88}, {353, 88}}),
    line(2, {{330, 95}, {336, 95}}),
    line(3, {{330, 81}, {336, 81}}),
    line(4, {{306, 99}, {312, 99}}),
    line(5, {{306, 77}, {312, 77}}),
    line(6, {{282, 103}, {288, 103}}),
    line(7, {{282, 73}, {288, 73}}),
    line(8, {{258, 104}, {264, 104}}),
    line(9, {{258, 72}, {264, 72}}),
    line(10, {{234, 104}, {240, 104}}),
    line(11, {{234, 72}, {240, 72}}),
};
constexpr Mark harnvoldclassclesbeams[] = {
    line(1, {{362, 88}, {368, 88}}),
    line(2, {{334, 100}, {340, 100}}),
    line(3, {{334, 76}, {340, 76}}),
    line(4, {{281, 101}, {287, 101}}),
    line(5, {{281, 75}, {287, 75}}),
    line(6, {{228, 97}, {234, 97}}),
    line(7, {{228, 79}, {234, 79}}),
};
// Five pairs at a constant 15 pixels from y = 88. The gaps along the hull are 26, 26, 25 and 26
// pixels, so a mount inserted later cannot be placed by adding one fixed step.
constexpr Mark sorvelclasscawsbeams[] = {
    line(1, {{333, 103}, {339, 103}}),
    line(2, {{333, 73}, {339, 73}}),
    line(3, {{307, 103}, {313, 103}}),
    line(4, {{307, 73}, {313, 73}}),
    line(5, {{281, 103}, {287, 103}}),
    line(6, {{281, 73}, {287, 73}}),
    line(7, {{256, 103}, {262, 103}}),
    line(8, {{256, 73}, {262, 73}}),
    line(9, {{230, 103}, {236, 103}}),
    line(10, {{230, 73}, {236, 73}}),
};
constexpr Mark mrevkaclassclwsbeams[] = {
    line(1, {{323, 94}, {329, 94}}),
    line(2, {{323, 82}, {329, 82}}),
    line(3, {{297, 96}, {303, 96}}),
    line(4, {{297, 80}, {303, 80}}),
    line(5, {{270, 96}, {276, 96}}),
    line(6, {{270, 80}, {276, 80}}),
    line(7, {{243, 97}, {249, 97}}),
    line(8, {{243, 79}, {249, 79}}),
};
constexpr Mark dekharclasscawsbeams[] = {
    line(1, {{332, 103}, {338, 103}}),
    line(2, {{332, 73}, {338, 73}}),
    line(3, {{298, 103}, {304, 103}}),
    line(4, {{298, 73}, {304, 73}}),
    line(5, {{265, 103}, {271, 103}}),
    line(6, {{265, 73}, {271, 73}}),
    line(7, {{231, 103}, {237, 103}}),
    line(8, {{231, 73}, {237, 73}}),
};
// The same two positions as Dekhar emitters 3 and 4, numbered 1 and 2 for a class with a single
// pair.
constexpr Mark ruskenoclassffexbeams[] = {
    line(1, {{298, 103}, {304, 103}}),
    line(2, {{298, 73}, {304, 73}}),
};
constexpr Mark pelgrathclassbcwsbeams[] = {
    line(1, {{323, 127}, {329, 127}}),
    line(2, {{323, 49}, {329, 49}}),
    line(3, {{244, 105}, {250, 105}}),
    line(4, {{244, 71}, {250, 71}}),
};
constexpr Mark fighterclassddesbeams[] = {
    line(1, {{331, 88}, {337, 88}}),
};
// Used by the CA-CC, the V class BC-CC and the R class DN-WS alike. The torpedo and pulse tables
// share their sets among the same three keys, so the three ships look the same in all their marks.
constexpr Mark zhemorrinclasscaccbeams[] = {
    line(1, {{361, 88}, {367, 88}}),
    line(2, {{336, 94}, {342, 94}}),
    line(3, {{336, 82}, {342, 82}}),
    line(4, {{225, 98}, {231, 98}}),
    line(5, {{225, 78}, {231, 78}}),
};
constexpr Mark estrevinclassddccbeams[] = {
    line(1, {{331, 95}, {337, 95}}),
    line(2, {{331, 81}, {337, 81}}),
    line(3, {{298, 101}, {304, 101}}),
    line(4, {{298, 75}, {304, 75}}),
    line(5, {{266, 105}, {272, 105}}),
    line(6, {{266, 71}, {272, 71}}),
    line(7, {{233, 104}, {239, 104}}),
    line(8, {{233, 72}, {239, 72}}),
};
constexpr Mark kreshtaclassbcwsbeams[] = {
    line(1, {{324, 94}, {330, 94}}),
    line(2, {{324, 82}, {330, 82}}),
    line(3, {{243, 97}, {249, 97}}),
    line(4, {{243, 79}, {249, 79}}),
};
// Only the plain Durg´Hal class has a beam entry. The V class is listed for torpedoes and pulses
// alone, so a beam call for it finds no entry and draws nothing.
constexpr Mark durghalclassbbwsbeams[] = {
    line(1, {{325, 94}, {331, 94}}),
    line(2, {{325, 82}, {331, 82}}),
    line(3, {{241, 97}, {247, 97}}),
    line(4, {{241, 79}, {247, 79}}),
};
// Nine pairs, odd numbers below the centre line. The first twelve lines are the same as the whole
// set of the Halvenor class CL-CC that follows, so those twelve positions have to be changed in
// both places.
constexpr Mark halvenorrclassbcwsbeams[] = {
    line(1, {{338, 100}, {344, 100}}),
    line(2, {{338, 76}, {344, 76}}),
    line(3, {{324, 102}, {330, 102}}),
    line(4, {{324, 74}, {330, 74}}),
    line(5, {{309, 102}, {315, 102}}),
    line(6, {{309, 74}, {315, 74}}),
    line(7, {{295, 101}, {301, 101}}),
    line(8, {{295, 75}, {301, 75}}),
    line(9, {{280, 101}, {286, 101}}),
    line(10, {{280, 75}, {286, 75}}),
    line(11, {{266, 100}, {272, 100}}),
    line(12, {{266, 76}, {272, 76}}),
    line(13, {{252, 99}, {258, 99}}),
    line(14, {{252, 77}, {258, 77}}),
    line(15, {{237, 98}, {243, 98}}),
    line(16, {{237, 78}, {243, 78}}),
    line(17, {{223, 97}, {229, 97}}),
    line(18, {{223, 79}, {229, 79}}),
};
constexpr Mark halvenorclassclccbeams[] = {
    line(1, {{338, 100}, {344, 100}}),
    line(2, {{338, 76}, {344, 76}}),
    line(3, {{324, 102}, {330, 102}}),
    line(4, {{324, 74}, {330, 74}}),
    line(5, {{309, 102}, {315, 102}}),
    line(6, {{309, 74}, {315, 74}}),
    line(7, {{295, 101}, {301, 101}}),
    line(8, {{295, 75}, {301, 75}}),
    line(9, {{280, 101}, {286, 101}}),
    line(10, {{280, 75}, {286, 75}}),
    line(11, {{266, 100}, {272, 100}}),
    line(12, {{266, 76}, {272, 76}}),
};
constexpr Mark zerraultclassddesbeams[] = {
    line(1, {{344, 88}, {350, 88}}),
    line(2, {{298, 101}, {304, 101}}),
    line(3, {{298, 75}, {304, 75}}),
};
constexpr Mark sundrevarclassbcccbeams[] = {
    line(1, {{372, 88}, {378, 88}}),
    line(2, {{340, 100}, {346, 100}}),
    line(3, {{340, 76}, {346, 76}}),
    line(4, {{310, 102}, {316, 102}}),
    line(5, {{310, 74}, {316, 74}}),
    line(6, {{280, 103}, {286, 103}}),
    line(7, {{280, 73}, {286, 73}}),
    line(8, {{250, 103}, {256, 103}}),
    line(9, {{250, 73}, {256, 73}}),
    line(10, {{220, 101}, {226, 101}}),
    line(11, {{220, 75}, {226, 75}}),
};
// This class has its own beam positions, but its torpedo entry borrows the Sundrevar set. Sharing
// is decided table by table, so a common set in one says nothing about the others.
constexpr Mark kolmarethclassclccbeams[] = {
    line(1, {{365, 88}, {371, 88}}),
    line(2, {{336, 100}, {342, 100}}),
    line(3, {{336, 76}, {342, 76}}),
    line(4, {{299, 102}, {305, 102}}),
    line(5, {{299, 74}, {305, 74}}),
    line(6, {{263, 100}, {269, 100}}),
    line(7, {{263, 76}, {269, 76}}),
    line(8, {{226, 97}, {232, 97}}),
    line(9, {{226, 79}, {232, 79}}),
};
// Ref::screenx makes x a screen position while y stays relative to the panel. At a width of 800
// the line runs from x = 305 to 310, at other widths from 417 to 422; its y is panely + 45 in both
// cases. The zero in the shift is not read, because Origin::y leaves before it looks at the shift
// for this kind of mark.
constexpr Mark valdrithclassbcwsbeams[] = {
    shifted(line(1, {{305, 45}, {310, 45}}), Ref::screenx, {112, 0}),
};
constexpr Mark tirantheclasscafsbeams[] = {
    line(1, {{367, 88}, {373, 88}}),
    line(2, {{335, 126}, {341, 126}}),
    line(3, {{335, 50}, {341, 50}}),
    line(4, {{227, 100}, {233, 100}}),
    line(5, {{227, 76}, {233, 76}}),
};
// The pair 2 and 3 is mirrored about y = 87 rather than 88 (100 and 74 are both 13 away), and
// emitter 1 lies on that same line.
constexpr Mark tervasseclasscafsbeams[] = {
    line(1, {{368, 87}, {374, 87}}),
    line(2, {{310, 100}, {316, 100}}),
    line(3, {{310, 74}, {316, 74}}),
};
// Screen positions, with the shift (111, 167) and not the (117, 169) of the Sellamyr marks.
// Emitter 1 runs from (350, 524) to (356, 524) at a width of 800 and from (461, 691) to (467, 691)
// otherwise. Origin tests for exactly 800, so a wider screen than 1024 gets the same shift. The
// pairs mirror about y = 515.
constexpr Mark talvaskarclassbbwsbeams[] = {
    shifted(line(1, {{350, 524}, {356, 524}}), Ref::screen, {111, 167}),
    shifted(line(2, {{350, 506}, {356, 506}}), Ref::screen, {111, 167}),
    shifted(line(3, {{336, 525}, {342, 525}}), Ref::screen, {111, 167}),
    shifted(line(4, {{336, 505}, {342, 505}}), Ref::screen, {111, 167}),
    shifted(line(5, {{323, 526}, {329, 526}}), Ref::screen, {111, 167}),
    shifted(line(6, {{323, 504}, {329, 504}}), Ref::screen, {111, 167}),
    shifted(line(7, {{310, 526}, {316, 526}}), Ref::screen, {111, 167}),
    shifted(line(8, {{310, 504}, {316, 504}}), Ref::screen, {111, 167}),
    shifted(line(9, {{297, 526}, {303, 526}}), Ref::screen, {111, 167}),
    shifted(line(10, {{297, 504}, {303, 504}}), Ref::screen, {111, 167}),
    shifted(line(11, {{283, 526}, {289, 526}}), Ref::screen, {111, 167}),
    shifted(line(12, {{283, 504}, {289, 504}}), Ref::screen, {111, 167}),
};
// Emitters 4, 5, 12 and 13 are panel-relative and the rest are screen positions, so the wrapper on
// each line decides how its numbers are read. The two kinds differ by (1, 427): emitter 4 at (335,
// 78) is the plain class's (336, 505). With the shift added they meet when the panel origin is at
// (112, 594). Wrapping or unwrapping a line without converting its numbers would throw the mark
// hundreds of pixels off.
constexpr Mark talvaskarrclassbbwsbeams[] = {
    shifted(line(1, {{350, 524}, {356, 524}}), Ref::screen, {111, 167}),
    shifted(line(2, {{350, 506}, {356, 506}}), Ref::screen, {111, 167}),
    shifted(line(3, {{336, 525}, {342, 525}}), Ref::screen, {111, 167}),
    line(4, {{335, 78}, {341, 78}}),
    line(5, {{322, 99}, {328, 99}}),
    shifted(line(6, {{323, 504}, {329, 504}}), Ref::screen, {111, 167}),
    shifted(line(7, {{310, 526}, {316, 526}}), Ref::screen, {111, 167}),
    shifted(line(8, {{310, 504}, {316, 504}}), Ref::screen, {111, 167}),
    shifted(line(9, {{297, 526}, {303, 526}}), Ref::screen, {111, 167}),
    shifted(line(10, {{297, 504}, {303, 504}}), Ref::screen, {111, 167}),
    shifted(line(11, {{283, 526}, {289, 526}}), Ref::screen, {111, 167}),
    line(12, {{282, 77}, {288, 77}}),
    line(13, {{269, 99}, {275, 99}}),
    shifted(line(14, {{270, 504}, {276, 504}}), Ref::screen, {111, 167}),
    shifted(line(15, {{257, 525}, {263, 525}}), Ref::screen, {111, 167}),
    shifted(line(16, {{257, 505}, {263, 505}}), Ref::screen, {111, 167}),
};
// Used by the Ferrolan class and by Endgame Sellamyr. An arc has four points, two corners and then
// the two ends, so drawmark's loop runs once for it. Arcs 1 and 2 share their corners and are two
// parts of one ellipse, while 5 and 6 have corners of their own. Swapping the two end points would
// change which part of the ellipse is drawn.
constexpr Mark ferrolanclassclexbeams[] = {
    shifted(arc(1, {275, 483}, {382, 545}, {380, 505}, {312, 484}), Ref::screen, {117, 169}),
    shifted(arc(2, {275, 483}, {382, 545}, {312, 542}, {380, 522}), Ref::screen, {117, 169}),
    shifted(line(3, {{292, 486}, {284, 492}}), Ref::screen, {117, 169}),
    shifted(line(4, {{292, 540}, {284, 534}}), Ref::screen, {117, 169}),
    shifted(arc(5, {250, 472}, {412, 564}, {403, 506}, {308, 478}), Ref::screen, {117, 169}),
    shifted(arc(6, {250, 453}, {412, 556}, {308, 550}, {404, 520}), Ref::screen, {117, 169}),
    shifted(line(7, {{290, 482}, {279, 490}}), Ref::screen, {117, 169}),
    shifted(line(8, {{290, 544}, {279, 537}}), Ref::screen, {117, 169}),
    shifted(line(9, {{283, 500}, {283, 527}}), Ref::screen, {117, 169}),
    shifted(line(10, {{221, 487}, {210, 487}}), Ref::screen, {117, 169}),
    shifted(line(11, {{221, 540}, {210, 540}}), Ref::screen, {117, 169}),
    shifted(line(12, {{187, 504}, {186, 511}}), Ref::screen, {117, 169}),
    shifted(line(13, {{186, 516}, {187, 523}}), Ref::screen, {117, 169}),
};
// Emitter 1 is an ellipse between two corners, 13 by 12 pixels, and not a line. Beam calls leave
// steps at 0, so it stays where the table puts it.
constexpr Mark orsanvikclassclwsbeams[] = {
    ellipse(1, {300, 80}, {313, 92}),
    line(2, {{369, 80}, {369, 94}}),
};
// box() takes the bank, the launcher, two corners of box 0 and the step. Banks and launchers count
// from 1, tubes from 0: tube 3 of launcher 1 in bank 2 starts at 260 + 3 * 8 = 284 with y
// unchanged. This class has banks 2 and 4 only, so a call for bank 1 or 3 finds no mark.
constexpr Mark othranidestroyertorpedoes[] = {
    box(2, 1, {260, 102}, {262, 104}, {8, 0}),
    box(2, 2, {290, 112}, {292, 114}, {8, 0}),
    box(2, 3, {320, 112}, {322, 114}, {8, 0}),
    box(2, 4, {350, 102}, {352, 104}, {8, 0}),
    box(4, 1, {260, 71}, {262, 73}, {8, 0}),
    box(4, 2, {290, 61}, {292, 63}, {8, 0}),
    box(4, 3, {320, 61}, {322, 63}, {8, 0}),
    box(4, 4, {350, 71}, {352, 73}, {8, 0}),
};
// Launcher 2 of banks 1 and 3 share one line of the picture, starting at x = 273 and 287. Two
// tubes fit between them, at 273 and 281; a third would start at 289, on the edge of the other
// bank's first box. Launcher 3 of the two banks has the same spacing.
constexpr Mark unknownclasstorpedoes[] = {
    box(1, 1, {336, 87}, {338, 89}, {8, 0}),
    box(1, 2, {273, 98}, {275, 100}, {8, 0}),
    box(1, 3, {273, 76}, {275, 78}, {8, 0}),
    box(3, 1, {220, 87}, {222, 89}, {8, 0}),
    box(3, 2, {287, 98}, {289, 100}, {8, 0}),
    box(3, 3, {287, 76}, {289, 78}, {8, 0}),
};
constexpr Mark veluaddtorpedoes[] = {
    box(1, 1, {346, 87}, {348, 89}, {8, 0}),
    box(3, 1, {198, 87}, {200, 89}, {8, 0}),
};
// The box is 7 by 4 pixels and still steps by 8, which leaves one pixel between tubes: tube 0
// covers 365 to 372 and tube 1 starts at 373. Widening the box would make neighbours touch. The
// class has no beam entry.
constexpr Mark mollarakclassbcwstorpedoes[] = {
    box(1, 1, {365, 87}, {372, 91}, {8, 0}),
};
constexpr Mark tesmarinclassbbtstorpedoes[] = {
    box(1, 1, {344, 91}, {346, 93}, {8, 0}),
    box(1, 2, {344, 83}, {346, 85}, {8, 0}),
    box(3, 1, {221, 91}, {223, 93}, {8, 0}),
    box(3, 2, {221, 83}, {223, 85}, {8, 0}),
};
// The step differs from launcher to launcher. Launchers 3 to 6 of bank 1 run down the picture, and
// launcher 1 of banks 2 and 4 runs diagonally, with opposite signs so that the two rows close in
// on the centre. Tube 2 of bank 2, launcher 1 is at (350 + 16, 122 - 8) = (366, 114).
constexpr Mark warshipsellamyrbbwstorpedoes[] = {
    box(1, 1, {291, 75}, {293, 77}, {8, 0}),
    box(1, 2, {291, 97}, {293, 99}, {8, 0}),
    box(1, 3, {380, 28}, {382, 30}, {0, 8}),
    box(1, 4, {380, 120}, {382, 122}, {0, 8}),
    box(1, 5, {390, 42}, {392, 44}, {0, 8}),
    box(1, 6, {390, 114}, {392, 116}, {0, 8}),
    box(2, 1, {350, 122}, {352, 124}, {8, -4}),
    box(2, 2, {305, 108}, {307, 110}, {8, 0}),
    box(3, 1, {255, 80}, {257, 82}, {8, 0}),
    box(3, 2, {255, 92}, {257, 94}, {8, 0}),
    box(4, 1, {350, 51}, {352, 53}, {8, 4}),
    box(4, 2, {305, 65}, {307, 67}, {8, 0}),
};
constexpr Mark caldrinclassffextorpedoes[] = {
    box(1, 1, {309, 93}, {311, 95}, {8, 0}),
    box(1, 2, {309, 81}, {311, 83}, {8, 0}),
    box(1, 3, {257, 105}, {259, 107}, {8, 0}),
    box(1, 4, {257, 69}, {259, 71}, {8, 0}),
    box(3, 1, {217, 93}, {219, 95}, {8, 0}),
    box(3, 2, {217, 81}, {219, 83}, {8, 0}),
};
// One launcher a bank, shared by Gaveth Orrim and Sulleth Orrim: bank 1 right, 2 below, 3 left, 4
// above. The first boxes are centred 36 pixels from (281, 88). A row of four tubes has its middle
// 12 pixels further right, which brings it to x = 293, the centre of the stations' beam ring.
// Because the table stores only box 0, a different tube count needs a new start to stay centred.
constexpr Mark gavethorrimtorpedoes[] = {
    box(1, 1, {316, 87}, {318, 89}, {8, 0}),
    box(2, 1, {280, 123}, {282, 125}, {8, 0}),
    box(3, 1, {244, 87}, {246, 89}, {8, 0}),
    box(4, 1, {280, 51}, {282, 53}, {8, 0}),
};
// Launcher 1 of each bank starts where the single launcher of the Gaveth Orrim set does; 2 and 3
// stand on either side of it. In banks 2 and 4 the neighbours are 8 pixels away in x, as far as
// one tube step, and are told apart by a single pixel in y.
constexpr Mark ixtavalclassbattlestationtorpedoes[] = {
    box(1, 1, {316, 87}, {318, 89}, {8, 0}),
    box(1, 2, {315, 95}, {317, 97}, {8, 0}),
    box(1, 3, {315, 79}, {317, 81}, {8, 0}),
    box(2, 1, {280, 123}, {282, 125}, {8, 0}),
    box(2, 2, {272, 122}, {274, 124}, {8, 0}),
    box(2, 3, {288, 122}, {290, 124}, {8, 0}),
    box(3, 1, {244, 87}, {246, 88}, {8, 0}),
    box(3, 2, {245, 79}, {247, 81}, {8, 0}),
    box(3, 3, {245, 95}, {247, 97}, {8, 0}),
    box(4, 1, {280, 51}, {282, 53}, {8, 0}),
    box(4, 2, {288, 52}, {290, 54}, {8, 0}),
    box(4, 3, {272, 52}, {274, 54}, {8, 0}),
};
// Differs from the Ixtaval set in one number, the lower edge of bank 3, launcher 1, which is 89
// here and 88 there. Joining the two sets would change that box for one pair of stations.
constexpr Mark starbasekelmorratorpedoes[] = {
    box(1, 1, {316, 87}, {318, 89}, {8, 0}),
    box(1, 2, {315, 95}, {317, 97}, {8, 0}),
    box(1, 3, {315, 79}, {317, 81}, {8, 0}),
    box(2, 1, {280, 123}, {282, 125}, {8, 0}),
    box(2, 2, {272, 122}, {274, 124}, {8, 0}),
    box(2, 3, {288, 122}, {290, 124}, {8, 0}),
    box(3, 1, {244, 87}, {246, 89}, {8, 0}),
    box(3, 2, {245, 79}, {247, 81}, {8, 0}),
    box(3, 3, {245, 95}, {247, 97}, {8, 0}),
    box(4, 1, {280, 51}, {282, 53}, {8, 0}),
    box(4, 2, {288, 52}, {290, 54}, {8, 0}),
    box(4, 3, {272, 52}, {274, 54}, {8, 0}),
};
// The Gaveth Orrim positions moved 4 pixels to the right. A row of three tubes has its middle 8
// pixels from the first box, against 12 for a row of four, so the shift keeps the middle on x =
// 293: 285 + 8 and 281 + 12.
constexpr Mark tutorpedoes[] = {
    box(1, 1, {320, 87}, {322, 89}, {8, 0}),
    box(2, 1, {284, 123}, {286, 125}, {8, 0}),
    box(3, 1, {248, 87}, {250, 89}, {8, 0}),
    box(4, 1, {284, 51}, {286, 53}, {8, 0}),
};
constexpr Mark zmirraclasscacctorpedoes[] = {
    box(1, 1, {354, 87}, {356, 89}, {8, 0}),
    box(3, 1, {208, 87}, {210, 89}, {8, 0}),
};
constexpr Mark noctharclassclsctorpedoes[] = {
    box(1, 1, {354, 87}, {356, 89}, {8, 0}),
    box(3, 1, {194, 87}, {196, 89}, {8, 0}),
};
constexpr Mark grelkffwstorpedoes[] = {
    box(1, 1, {330, 87}, {332, 89}, {8, 0}),
    box(1, 2, {281, 99}, {283, 101}, {8, 0}),
    box(1, 3, {281, 75}, {283, 77}, {8, 0}),
    box(3, 1, {220, 87}, {222, 89}, {8, 0}),
};
// Shared by both Quellox entries. In banks 2 and 4 the launchers start at 266, 280 and 294 on one
// line, so a row has room for two tubes: from 266 the second starts at 274, and a third at 282
// would touch launcher 1, which covers 280 to 282.
constexpr Mark tacticalquelloxclassbbwstorpedoes[] = {
    box(1, 1, {340, 87}, {342, 89}, {8, 0}),
    box(1, 2, {328, 94}, {330, 96}, {8, 0}),
    box(1, 3, {328, 80}, {330, 82}, {8, 0}),
    box(2, 1, {280, 113}, {282, 115}, {8, 0}),
    box(2, 2, {294, 113}, {296, 115}, {8, 0}),
    box(2, 3, {266, 113}, {268, 115}, {8, 0}),
    box(3, 1, {221, 87}, {223, 89}, {8, 0}),
    box(3, 2, {221, 94}, {223, 96}, {8, 0}),
    box(3, 3, {221, 80}, {223, 82}, {8, 0}),
    box(4, 1, {280, 61}, {282, 63}, {8, 0}),
    box(4, 2, {294, 61}, {296, 63}, {8, 0}),
    box(4, 3, {266, 61}, {268, 63}, {8, 0}),
};
constexpr Mark lissarnclassbbwstorpedoes[] = {
    box(1, 1, {336, 87}, {338, 89}, {8, 0}),
    box(1, 2, {322, 94}, {324, 96}, {8, 0}),
    box(1, 3, {322, 80}, {324, 82}, {8, 0}),
    box(3, 1, {220, 87}, {222, 89}, {8, 0}),
    box(3, 2, {222, 94}, {224, 96}, {8, 0}),
    box(3, 3, {222, 80}, {224, 82}, {8, 0}),
};
constexpr Mark carvindelclasscasctorpedoes[] = {
    box(1, 1, {342, 87}, {344, 89}, {8, 0}),
    box(2, 1, {280, 111}, {282, 113}, {8, 0}),
    box(3, 1, {218, 87}, {220, 89}, {8, 0}),
    box(4, 1, {280, 63}, {282, 65}, {8, 0}),
};
constexpr Mark interceptorclasswdextorpedoes[] = {
    box(1, 1, {336, 87}, {338, 89}, {8, 0}),
    box(3, 1, {223, 87}, {225, 89}, {8, 0}),
};
constexpr Mark glomarreclassbccctorpedoes[] = {
    box(1, 1, {343, 87}, {345, 89}, {8, 0}),
    box(2, 1, {280, 112}, {282, 114}, {8, 0}),
    box(3, 1, {218, 87}, {220, 89}, {8, 0}),
    box(4, 1, {280, 62}, {282, 64}, {8, 0}),
};
constexpr Mark ysvandelclassbbtstorpedoes[] = {
    box(1, 1, {360, 87}, {362, 89}, {8, 0}),
    box(1, 2, {357, 97}, {359, 99}, {8, 0}),
    box(1, 3, {357, 77}, {359, 79}, {8, 0}),
    box(3, 1, {200, 87}, {202, 89}, {8, 0}),
    box(3, 2, {200, 97}, {202, 99}, {8, 0}),
    box(3, 3, {200, 77}, {202, 79}, {8, 0}),
};
constexpr Mark cassovarclassbbwstorpedoes[] = {
    box(1, 1, {370, 90}, {372, 92}, {8, 0}),
    box(1, 2, {370, 83}, {372, 85}, {8, 0}),
    box(1, 3, {369, 97}, {371, 99}, {8, 0}),
    box(1, 4, {369, 76}, {371, 78}, {8, 0}),
    box(3, 1, {247, 90}, {249, 92}, {8, 0}),
    box(3, 2, {247, 83}, {249, 85}, {8, 0}),
    box(3, 3, {256, 97}, {258, 99}, {8, 0}),
    box(3, 4, {256, 76}, {258, 78}, {8, 0}),
};
constexpr Mark ordessanclassbcwstorpedoes[] = {
    box(1, 1, {333, 87}, {335, 89}, {8, 0}),
    box(1, 2, {321, 96}, {323, 98}, {8, 0}),
    box(1, 3, {321, 78}, {323, 80}, {8, 0}),
    box(3, 1, {222, 91}, {224, 93}, {8, 0}),
    box(3, 2, {222, 83}, {224, 85}, {8, 0}),
};
// Five launchers belong to bank 1: one on the centre line, then two pairs, with the even number
// below and the odd above. Bank 3 has a single launcher at the stern.
constexpr Mark sundrevarrclassbbwstorpedoes[] = {
    box(1, 1, {367, 87}, {369, 89}, {8, 0}),
    box(1, 2, {326, 99}, {328, 101}, {8, 0}),
    box(1, 3, {326, 75}, {328, 77}, {8, 0}),
    box(1, 4, {267, 111}, {269, 113}, {8, 0}),
    box(1, 5, {267, 63}, {269, 65}, {8, 0}),
    box(3, 1, {188, 87}, {190, 89}, {8, 0}),
};
constexpr Mark sevralloclassffsctorpedoes[] = {
    box(1, 1, {342, 87}, {344, 89}, {8, 0}),
};
constexpr Mark gaskirranclassbcfstorpedoes[] = {
    box(1, 1, {333, 87}, {335, 89}, {8, 0}),
    box(1, 2, {264, 96}, {266, 98}, {8, 0}),
    box(1, 3, {264, 78}, {266, 80}, {8, 0}),
    box(3, 1, {216, 87}, {218, 89}, {8, 0}),
};
// All the steps are (0, 8), since this ship is drawn bow up and its length runs down the picture.
// Left and right therefore mirror in x, about 306: bank 2 starts at 374 and bank 4 ends at 238,
// and 374 + 238 is twice 306.
constexpr Mark morthesskclassbbwstorpedoes[] = {
    box(1, 1, {305, 30}, {307, 32}, {0, 8}),
    box(1, 2, {315, 40}, {317, 42}, {0, 8}),
    box(1, 3, {295, 40}, {297, 42}, {0, 8}),
    box(2, 1, {374, 69}, {376, 71}, {0, 8}),
    box(2, 2, {381, 79}, {383, 81}, {0, 8}),
    box(3, 1, {310, 117}, {312, 119}, {0, 8}),
    box(3, 2, {300, 117}, {302, 119}, {0, 8}),
    box(4, 1, {236, 69}, {238, 71}, {0, 8}),
    box(4, 2, {229, 79}, {231, 81}, {0, 8}),
};
constexpr Mark veluabbtorpedoes[] = {
    box(1, 1, {325, 93}, {327, 95}, {8, 0}),
    box(1, 2, {325, 81}, {327, 83}, {8, 0}),
    box(3, 1, {188, 93}, {190, 95}, {8, 0}),
    box(3, 2, {188, 81}, {190, 83}, {8, 0}),
};
constexpr Mark imbraxisclassbcwstorpedoes[] = {
    box(1, 1, {353, 93}, {355, 95}, {8, 0}),
    box(1, 2, {353, 81}, {355, 83}, {8, 0}),
    box(3, 1, {194, 93}, {196, 95}, {8, 0}),
    box(3, 2, {194, 81}, {196, 83}, {8, 0}),
};
constexpr Mark mekkotclassbcwstorpedoes[] = {
    box(1, 1, {360, 93}, {362, 95}, {8, 0}),
    box(1, 2, {360, 81}, {362, 83}, {8, 0}),
    box(3, 1, {207, 87}, {209, 89}, {8, 0}),
};
constexpr Mark druscaclasswdfstorpedoes[] = {
    box(1, 1, {347, 93}, {349, 95}, {8, 0}),
    box(1, 2, {347, 81}, {349, 83}, {8, 0}),
};
// With a step of (0, 0) the tube number has no effect and the tubes are drawn over one another in
// a single spot. The Dekhar and Ruskeno entries use this set too, so giving it a real step would
// change three classes.
constexpr Mark pellikclassddestorpedoes[] = {
    box(1, 1, {364, 87}, {366, 89}, {0, 0}),
};
constexpr Mark weskarnclassddextorpedoes[] = {
    box(1, 1, {348, 92}, {350, 94}, {8, 0}),
    box(1, 2, {348, 82}, {350, 84}, {8, 0}),
    box(3, 1, {210, 87}, {212, 89}, {8, 0}),
};
constexpr Mark kethrysclasswdfstorpedoes[] = {
    box(1, 1, {348, 87}, {350, 89}, {8, 0}),
    box(3, 1, {186, 87}, {188, 89}, {8, 0}),
};
constexpr Mark skaldrinclassclextorpedoes[] = {
    box(1, 1, {353, 87}, {355, 89}, {8, 0}),
    box(3, 1, {185, 87}, {187, 89}, {8, 0}),
};
constexpr Mark zokhratclasscasctorpedoes[] = {
    box(1, 1, {309, 93}, {311, 95}, {8, 0}),
    box(1, 2, {309, 81}, {311, 83}, {8, 0}),
    box(3, 1, {223, 87}, {225, 89}, {8, 0}),
};
constexpr Mark quessalinclassffestorpedoes[] = {
    box(1, 1, {313, 93}, {315, 95}, {8, 0}),
    box(1, 2, {313, 81}, {315, 83}, {8, 0}),
    box(3, 1, {218, 93}, {220, 95}, {8, 0}),
    box(3, 2, {218, 81}, {220, 83}, {8, 0}),
};
constexpr Mark vireskeclassffestorpedoes[] = {
    box(1, 1, {340, 87}, {342, 89}, {8, 0}),
};
// The Pyrrin class FF-SC points here as well, as it does in the beam table.
constexpr Mark pyrrinrclassddestorpedoes[] = {
    box(1, 1, {314, 93}, {316, 95}, {8, 0}),
    box(1, 2, {314, 81}, {316, 83}, {8, 0}),
    box(3, 1, {217, 93}, {219, 95}, {8, 0}),
    box(3, 2, {217, 81}, {219, 83}, {8, 0}),
};
constexpr Mark harnvoldclassclestorpedoes[] = {
    box(1, 1, {344, 93}, {346, 95}, {8, 0}),
    box(1, 2, {344, 81}, {346, 83}, {8, 0}),
    box(3, 1, {217, 93}, {219, 95}, {8, 0}),
    box(3, 2, {217, 81}, {219, 83}, {8, 0}),
};
constexpr Mark gorzhunclassclwstorpedoes[] = {
    box(1, 1, {302, 32}, {304, 34}, {0, 8}),
    box(3, 1, {302, 120}, {304, 122}, {0, 8}),
};
constexpr Mark sorvelclasscawstorpedoes[] = {
    box(1, 1, {355, 87}, {357, 89}, {8, 0}),
    box(3, 1, {213, 87}, {215, 89}, {8, 0}),
};
constexpr Mark mrevkaclassclwstorpedoes[] = {
    box(1, 1, {333, 87}, {335, 89}, {8, 0}),
    box(3, 1, {222, 87}, {224, 89}, {8, 0}),
};
constexpr Mark pelgrathclassbcwstorpedoes[] = {
    box(1, 1, {328, 87}, {330, 89}, {8, 0}),
    box(3, 1, {219, 87}, {221, 89}, {8, 0}),
};
constexpr Mark fighterclassddestorpedoes[] = {
    box(1, 1, {324, 87}, {326, 89}, {8, 0}),
    box(3, 1, {236, 87}, {238, 89}, {8, 0}),
};
constexpr Mark zhemorrinclasscacctorpedoes[] = {
    box(1, 1, {349, 87}, {351, 89}, {8, 0}),
    box(3, 1, {195, 87}, {197, 89}, {8, 0}),
};
constexpr Mark estrevinclassddcctorpedoes[] = {
    box(1, 1, {316, 93}, {318, 95}, {8, 0}),
    box(1, 2, {316, 81}, {318, 83}, {8, 0}),
    box(3, 1, {215, 93}, {217, 95}, {8, 0}),
    box(3, 2, {215, 81}, {217, 83}, {8, 0}),
};
constexpr Mark kreshtaclassbcwstorpedoes[] = {
    box(1, 1, {317, 92}, {319, 94}, {8, 0}),
    box(1, 2, {317, 82}, {319, 84}, {8, 0}),
    box(3, 1, {217, 87}, {219, 89}, {8, 0}),
};
constexpr Mark zerraultclassddestorpedoes[] = {
    box(1, 1, {332, 87}, {334, 89}, {8, 0}),
    box(3, 1, {213, 87}, {215, 89}, {8, 0}),
};
// Zero steps again, so tubes of one launcher share a spot. Kolmareth uses this set for its
// torpedoes while keeping its own beam marks.
constexpr Mark sundrevarclassbccctorpedoes[] = {
    box(1, 1, {369, 87}, {371, 89}, {0, 0}),
    box(3, 1, {209, 87}, {211, 89}, {0, 0}),
};
// Used by both Tiranthe classes. Bank 1 has one launcher on the centre line and two pairs, 12 and
// 24 pixels to the sides, which also drop back from x = 359 to 356 and 350.
constexpr Mark tirantheclasscafstorpedoes[] = {
    box(1, 1, {359, 87}, {361, 89}, {8, 0}),
    box(1, 2, {356, 99}, {358, 101}, {8, 0}),
    box(1, 3, {356, 75}, {358, 77}, {8, 0}),
    box(1, 4, {350, 111}, {352, 113}, {8, 0}),
    box(1, 5, {350, 63}, {352, 65}, {8, 0}),
    box(3, 1, {204, 87}, {206, 89}, {8, 0}),
};
// Separate launchers, not tube steps, make up the pattern here, so every step is (0, 0) and the
// launcher number alone picks the box. Launchers 5 to 7 are 1 to 3 moved 59 pixels back, and 8 to
// 11 form a column with boxes 8 pixels apart. There is no bank 3.
constexpr Mark tervasseclasscafstorpedoes[] = {
    box(1, 1, {334, 78}, {336, 80}, {0, 0}),
    box(1, 2, {334, 86}, {336, 88}, {0, 0}),
    box(1, 3, {334, 94}, {336, 96}, {0, 0}),
    box(1, 4, {328, 86}, {330, 88}, {0, 0}),
    box(1, 5, {275, 78}, {277, 80}, {0, 0}),
    box(1, 6, {275, 86}, {277, 88}, {0, 0}),
    box(1, 7, {275, 94}, {277, 96}, {0, 0}),
    box(1, 8, {269, 74}, {271, 76}, {0, 0}),
    box(1, 9, {269, 82}, {271, 84}, {0, 0}),
    box(1, 10, {269, 90}, {271, 92}, {0, 0}),
    box(1, 11, {269, 98}, {271, 100}, {0, 0}),
    box(2, 1, {324, 125}, {326, 127}, {0, 0}),
    box(2, 2, {332, 125}, {334, 127}, {0, 0}),
    box(4, 1, {324, 46}, {326, 48}, {0, 0}),
    box(4, 2, {332, 46}, {334, 48}, {0, 0}),
};
// Named after the V class but used by the plain Durg´Hal class too; the pulse set of the same name
// serves the V class alone.
constexpr Mark durghalvclassbbwstorpedoes[] = {
    box(1, 1, {323, 91}, {325, 93}, {8, 0}),
    box(1, 2, {323, 83}, {325, 85}, {8, 0}),
    box(3, 1, {213, 91}, {215, 93}, {8, 0}),
    box(3, 2, {213, 83}, {215, 85}, {8, 0}),
};
// One vertical row for both V´Rask entries. They have no beam entry, and their pulse marks come
// from the G´Orzhun set.
constexpr Mark vraskclassddestorpedoes[] = {
    box(1, 1, {302, 35}, {304, 37}, {0, 8}),
};
constexpr Mark halvenorrclassbcwstorpedoes[] = {
    box(1, 1, {351, 93}, {353, 95}, {8, 0}),
    box(1, 2, {351, 81}, {353, 83}, {8, 0}),
    box(3, 1, {211, 93}, {213, 95}, {8, 0}),
    box(3, 2, {211, 81}, {213, 83}, {8, 0}),
};
// The shift acts on x only and the step is added after it. Tube 1 of bank 1 starts at y = panely +
// 34 + 8 and at x = 307 + 112 = 419, or at plain 307 when the screen is 800 wide.
constexpr Mark valdrithclassbcwstorpedoes[] = {
    shifted(box(1, 1, {307, 34}, {309, 36}, {0, 8}), Ref::screenx, {112, 0}),
    shifted(box(3, 1, {307, 110}, {309, 112}, {0, 8}), Ref::screenx, {112, 0}),
};
// The four boxes match bank 1, launchers 1 and 2, and bank 3 of the Warship Sellamyr set. Unlike
// this class's beams they are panel-relative and carry no shift.
constexpr Mark ferrolanclassclextorpedoes[] = {
    box(1, 1, {291, 75}, {293, 77}, {8, 0}),
    box(1, 2, {291, 97}, {293, 99}, {8, 0}),
    box(3, 1, {255, 80}, {257, 82}, {8, 0}),
    box(3, 2, {255, 92}, {257, 94}, {8, 0}),
};
// Both Talvaskar classes use these boxes. Steps are added to the shifted position, so tube 1 of
// bank 1, launcher 1 starts at (354 + 111 + 8, 512 + 167) = (473, 679) at widths other than 800.
constexpr Mark talvaskarclassbbwstorpedoes[] = {
    shifted(box(1, 1, {354, 512}, {356, 514}, {8, 0}), Ref::screen, {111, 167}),
    shifted(box(1, 2, {309, 501}, {311, 503}, {8, 0}), Ref::screen, {111, 167}),
    shifted(box(1, 3, {309, 523}, {311, 525}, {8, 0}), Ref::screen, {111, 167}),
    shifted(box(3, 1, {244, 512}, {246, 514}, {8, 0}), Ref::screen, {111, 167}),
    shifted(box(3, 2, {269, 501}, {271, 503}, {8, 0}), Ref::screen, {111, 167}),
    shifted(box(3, 3, {269, 523}, {271, 525}, {8, 0}), Ref::screen, {111, 167}),
};
constexpr Mark orsanvikclassclwstorpedoes[] = {
    box(1, 1, {349, 93}, {351, 95}, {8, 0}),
    box(1, 2, {349, 81}, {351, 83}, {8, 0}),
    box(3, 1, {213, 93}, {215, 95}, {8, 0}),
    box(3, 2, {213, 81}, {215, 83}, {8, 0}),
};
// Pulse sets use box() like the torpedo sets, but drawmark is called with rectangle set, so the
// same kind of entry comes out square. Cells count from 0 and step by 9: cell 2 of bank 1, emitter
// 1 starts at 313 + 18 = 331.
constexpr Mark mollarakclassbcwspulses[] = {
    box(1, 1, {313, 96}, {315, 98}, {9, 0}),
    box(1, 2, {313, 78}, {315, 80}, {9, 0}),
    box(2, 1, {301, 101}, {303, 103}, {9, 0}),
    box(3, 1, {215, 96}, {217, 98}, {9, 0}),
    box(3, 2, {215, 78}, {217, 80}, {9, 0}),
    box(4, 1, {301, 73}, {303, 75}, {9, 0}),
};
constexpr Mark grelkffwspulses[] = {
    box(1, 1, {311, 87}, {313, 89}, {9, 0}),
};
constexpr Mark quelloxclassbbccpulses[] = {
    box(1, 1, {318, 92}, {320, 94}, {9, 0}),
    box(1, 2, {318, 82}, {320, 84}, {9, 0}),
    box(2, 1, {299, 113}, {301, 115}, {9, 0}),
    box(2, 2, {313, 106}, {315, 108}, {9, 0}),
    box(2, 3, {285, 113}, {287, 115}, {9, 0}),
    box(3, 1, {232, 92}, {234, 94}, {9, 0}),
    box(3, 2, {232, 82}, {234, 84}, {9, 0}),
    box(4, 1, {299, 61}, {301, 63}, {9, 0}),
    box(4, 2, {313, 68}, {315, 70}, {9, 0}),
    box(4, 3, {285, 61}, {287, 63}, {9, 0}),
};
// Reached from the BB-WS entry alone. The other two Glomarre classes share its beam and torpedo
// marks but have no pulse entry, so pulse calls for them draw nothing.
constexpr Mark glomarreclassbbwspulses[] = {
    box(1, 1, {328, 87}, {330, 89}, {9, 0}),
    box(2, 1, {300, 112}, {302, 114}, {9, 0}),
    box(3, 1, {230, 87}, {232, 89}, {9, 0}),
    box(4, 1, {300, 62}, {302, 64}, {9, 0}),
};
constexpr Mark ordessanclassbcwspulses[] = {
    box(1, 1, {303, 94}, {305, 96}, {9, 0}),
    box(1, 2, {303, 80}, {305, 82}, {9, 0}),
    box(1, 3, {303, 107}, {305, 109}, {9, 0}),
    box(1, 4, {303, 67}, {305, 69}, {9, 0}),
};
constexpr Mark gaskirranclassbcfspulses[] = {
    box(1, 1, {288, 94}, {290, 96}, {9, 0}),
    box(1, 2, {288, 80}, {290, 82}, {9, 0}),
};
// The step depends on the bank: banks 1 and 3 run down the picture with (0, 9), banks 2 and 4
// across it with (9, 0). Cell 1 of bank 1, emitter 1 is at (287, 56), while cell 1 of bank 2,
// emitter 1 is at (359, 79).
constexpr Mark morthesskclassbbwspulses[] = {
    box(1, 1, {287, 47}, {289, 49}, {0, 9}),
    box(1, 2, {299, 37}, {301, 39}, {0, 9}),
    box(1, 3, {315, 37}, {317, 39}, {0, 9}),
    box(1, 4, {328, 47}, {330, 49}, {0, 9}),
    box(2, 1, {350, 79}, {352, 81}, {9, 0}),
    box(2, 2, {360, 94}, {362, 96}, {9, 0}),
    box(2, 3, {350, 109}, {352, 111}, {9, 0}),
    box(3, 1, {287, 103}, {289, 105}, {0, 9}),
    box(3, 2, {308, 106}, {310, 108}, {0, 9}),
    box(3, 3, {328, 103}, {330, 105}, {0, 9}),
    box(4, 1, {220, 79}, {222, 81}, {9, 0}),
    box(4, 2, {210, 94}, {212, 96}, {9, 0}),
    box(4, 3, {220, 109}, {222, 111}, {9, 0}),
};
constexpr Mark durghalvclassbbwspulses[] = {
    box(1, 1, {321, 87}, {323, 89}, {9, 0}),
    box(1, 2, {255, 99}, {257, 101}, {9, 0}),
    box(1, 3, {255, 75}, {257, 77}, {9, 0}),
    box(2, 1, {295, 94}, {297, 96}, {9, 0}),
    box(3, 1, {224, 87}, {226, 89}, {9, 0}),
    box(4, 1, {295, 80}, {297, 82}, {9, 0}),
};
constexpr Mark vireskeclassffespulses[] = {
    box(1, 1, {243, 97}, {245, 99}, {9, 0}),
    box(1, 2, {243, 77}, {245, 79}, {9, 0}),
};
// Serves the G´Orzhun class and both V´Rask classes. Both emitters belong to bank 1 and stand 120
// pixels apart in x, with their cells stepping down the picture.
constexpr Mark gorzhunclassclwspulses[] = {
    box(1, 1, {362, 66}, {364, 64}, {0, 9}),
    box(1, 2, {242, 66}, {244, 64}, {0, 9}),
};
constexpr Mark zhemorrinclasscaccpulses[] = {
    box(1, 1, {335, 87}, {337, 89}, {9, 0}),
    box(1, 2, {253, 107}, {255, 109}, {9, 0}),
    box(1, 3, {253, 67}, {255, 69}, {9, 0}),
};
constexpr Mark kreshtaclassbcwspulses[] = {
    box(1, 1, {318, 87}, {320, 89}, {9, 0}),
};
// These boxes are 3 or 4 pixels high, not 2, so the step of 9 leaves smaller gaps: cell 0 of
// emitter 1 covers y = 60 to 64 and cell 1 starts at 69. Emitters 1 and 2, and 3 and 4, mirror
// about x = 308 before the shift.
constexpr Mark valdrithclassbcwspulses[] = {
    shifted(box(1, 1, {257, 60}, {259, 64}, {0, 9}), Ref::screenx, {112, 0}),
    shifted(box(1, 2, {357, 60}, {359, 64}, {0, 9}), Ref::screenx, {112, 0}),
    shifted(box(1, 3, {277, 75}, {279, 79}, {0, 9}), Ref::screenx, {112, 0}),
    shifted(box(1, 4, {337, 75}, {339, 79}, {0, 9}), Ref::screenx, {112, 0}),
    shifted(box(3, 1, {316, 102}, {318, 105}, {0, 9}), Ref::screenx, {112, 0}),
};
constexpr Mark orsanvikclassclwspulses[] = {
    box(1, 1, {321, 97}, {323, 99}, {9, 0}),
    box(1, 2, {321, 77}, {323, 79}, {9, 0}),
    box(1, 3, {251, 117}, {253, 119}, {9, 0}),
    box(1, 4, {251, 57}, {253, 59}, {9, 0}),
};
// An entry is a key, a flag and a set of marks. With the flag true the key is compared with the
// ship's name, otherwise with its class, so a station listed with false would be looked up by the
// wrong text. The \xB4 in some keys is a single byte; ship data holding that character as two
// UTF-8 bytes would not match. The literal is split after it because a hex escape swallows any hex
// digits that follow.
constexpr Entry beams[] = {
    {"Othrani Destroyer", false, othranidestroyerbeams},
    {"Unknown class", false, unknownclassbeams},
    {"Vel\xB4" "ua DD", false, veluaddbeams},
    {"Tesmarin class BB-TS", false, tesmarinclassbbtsbeams},
    {"Warship Sellamyr BB-WS", false, warshipsellamyrbbwsbeams},
    {"Species Ulveth Bioship", false, speciesulvethbioshipbeams},
    {"CALDRIN class FF-EX", false, caldrinclassffexbeams},
    {"Ixtaval class Battlestation", true, ixtavalclassbattlestationbeams},
    {"Qormeth class Battlestation", true, ixtavalclassbattlestationbeams},
    {"Starbase Kelmorra", true, ixtavalclassbattlestationbeams},
    {"Ostrakar Station", true, ixtavalclassbattlestationbeams},
    {"Gaveth Orrim", true, ixtavalclassbattlestationbeams},
    {"Sulleth Orrim", true, ixtavalclassbattlestationbeams},
    {"TU", false, tubeams},
    {"Z\xB4" "Mirra class CA-CC", false, zmirraclasscaccbeams},
    {"Nocthar class CL-SC", false, noctharclassclscbeams},
    {"Quellox class BB-CC", false, quelloxclassbbccbeams},
    {"Tactical Quellox class BB-WS", false, quelloxclassbbccbeams},
    {"Lissarn class BB-WS", false, lissarnclassbbwsbeams},
    {"Carvindel class CA-SC", false, carvindelclasscascbeams},
    {"Interceptor class WD-EX", false, interceptorclasswdexbeams},
    {"Glomarre class BC-CC", false, glomarreclassbcccbeams},
    {"Glomarre class BB-WS", false, glomarreclassbcccbeams},
    {"Glomarre class CA-EX", false, glomarreclassbcccbeams},
    {"Ysvandel class BB-TS", false, ysvandelclassbbtsbeams},
    {"Cassovar class BB-WS", false, cassovarclassbbwsbeams},
    {"Ordessan class BC-WS", false, ordessanclassbcwsbeams},
    {"Sundrevar R class BB-WS", false, sundrevarrclassbbwsbeams},
    {"Sevrallo class FF-SC", false, sevralloclassffscbeams},
    {"Gaskirran class BC-FS", false, gaskirranclassbcfsbeams},
    {"Vel\xB4" "ua BB", false, veluabbbeams},
    {"Imbraxis class BC-WS", false, imbraxisclassbcwsbeams},
    {"Mekkot class BC-WS", false, mekkotclassbcwsbeams},
    {"Drusca class WD-FS", false, druscaclasswdfsbeams},
    {"Pellik class DD-ES", false, pellikclassddesbeams},
    {"Weskarn class DD-EX", false, weskarnclassddexbeams},
    {"Kethrys class WD-FS", false, kethrysclasswdfsbeams},
    {"Skaldrin class CL-EX", false, skaldrinclassclexbeams},
    {"Zok\xB4" "Hrat class CA-SC", false, zokhratclasscascbeams},
    {"Quessalin class FF-ES", false, quessalinclassffesbeams},
    {"Pyrrin R class DD-ES", false, pyrrinrclassddesbeams},
    {"Harnvold class CL-ES", false, harnvoldclassclesbeams},
    {"Pyrrin class FF-SC", false, pyrrinrclassddesbeams},
    {"Sorvel class CA-WS", false, sorvelclasscawsbeams},
    {"M\xB4" "Revka class CL-WS", false, mrevkaclassclwsbeams},
    {"Dekhar class CA-WS", false, dekharclasscawsbeams},
    {"Ruskeno class FF-EX", false, ruskenoclassffexbeams},
    {"Pelgrath class BC-WS", false, pelgrathclassbcwsbeams},
    {"Fighter class DD-ES", false, fighterclassddesbeams},
    {"Zhe\xB4" "Morrin class CA-CC", false, zhemorrinclasscaccbeams},
    {"Zhe\xB4" "Morrin V class BC-CC", false, zhemorrinclasscaccbeams},
    {"Zhe\xB4" "Morrin R class DN-WS", false, zhemorrinclasscaccbeams},
    {"Estrevin class DD-CC", false, estrevinclassddccbeams},
    {"Kresh\xB4" "Ta class BC-WS", false, kreshtaclassbcwsbeams},
    {"Durg\xB4" "Hal class BB-WS", false, durghalclassbbwsbeams},
    {"Halvenor R class BC-WS", false, halvenorrclassbcwsbeams},
    {"Halvenor class CL-CC", false, halvenorclassclccbeams},
    {"Zerrault class DD-ES", false, zerraultclassddesbeams},
    {"Sundrevar class BC-CC", false, sundrevarclassbcccbeams},
    {"Kolmareth class CL-CC", false, kolmarethclassclccbeams},
    {"Valdrith class BC-WS", false, valdrithclassbcwsbeams},
    {"Tiranthe class CA-FS", false, tirantheclasscafsbeams},
    {"Tiranthe class CA-SC", false, tirantheclasscafsbeams},
    {"Tervasse class CA-FS", false, tervasseclasscafsbeams},
    {"Talvaskar class BB-WS", false, talvaskarclassbbwsbeams},
    {"Talvaskar R class BB-WS", false, talvaskarrclassbbwsbeams},
    {"Ferrolan class CL-EX", false, ferrolanclassclexbeams},
    {"Endgame Sellamyr", false, ferrolanclassclexbeams},
    {"Orsanvik class CL-WS", false, orsanvikclassclwsbeams},
};
// Looked up apart from the beam table, so a class may be in one and not the other: Mollarak, Grelk
// and Morthessk appear here without beam marks. A new class needs an entry in each table whose
// weapons it carries. Several keys may name one set, but a second entry matching the same ship
// adds its marks and does not replace the first.
constexpr Entry torpedoes[] = {
    {"Othrani Destroyer", false, othranidestroyertorpedoes},
    {"Unknown class", false, unknownclasstorpedoes},
    {"Vel\xB4" "ua DD", false, veluaddtorpedoes},
    {"Mollarak class BC-WS", false, mollarakclassbcwstorpedoes},
    {"Tesmarin class BB-TS", false, tesmarinclassbbtstorpedoes},
    {"Warship Sellamyr BB-WS", false, warshipsellamyrbbwstorpedoes},
    {"CALDRIN class FF-EX", false, caldrinclassffextorpedoes},
    {"Gaveth Orrim", true, gavethorrimtorpedoes},
    {"Sulleth Orrim", true, gavethorrimtorpedoes},
    {"Ixtaval class Battlestation", true, ixtavalclassbattlestationtorpedoes},
    {"Qormeth class Battlestation", true, ixtavalclassbattlestationtorpedoes},
    {"Starbase Kelmorra", true, starbasekelmorratorpedoes},
    {"Ostrakar Station", true, starbasekelmorratorpedoes},
    {"TU", false, tutorpedoes},
    {"Z\xB4" "Mirra class CA-CC", false, zmirraclasscacctorpedoes},
    {"Nocthar class CL-SC", false, noctharclassclsctorpedoes},
    {"Grelk FF-WS", false, grelkffwstorpedoes},
    {"Tactical Quellox class BB-WS", false, tacticalquelloxclassbbwstorpedoes},
    {"Quellox class BB-CC", false, tacticalquelloxclassbbwstorpedoes},
    {"Lissarn class BB-WS", false, lissarnclassbbwstorpedoes},
    {"Carvindel class CA-SC", false, carvindelclasscasctorpedoes},
    {"Interceptor class WD-EX", false, interceptorclasswdextorpedoes},
    {"Glomarre class BC-CC", false, glomarreclassbccctorpedoes},
    {"Glomarre class BB-WS", false, glomarreclassbccctorpedoes},
    {"Glomarre class CA-EX", false, glomarreclassbccctorpedoes},
    {"Ysvandel class BB-TS", false, ysvandelclassbbtstorpedoes},
    {"Cassovar class BB-WS", false, cassovarclassbbwstorpedoes},
    {"Ordessan class BC-WS", false, ordessanclassbcwstorpedoes},
    {"Sundrevar R class BB-WS", false, sundrevarrclassbbwstorpedoes},
    {"Sevrallo class FF-SC", false, sevralloclassffsctorpedoes},
    {"Gaskirran class BC-FS", false, gaskirranclassbcfstorpedoes},
    {"Morthessk class BB-WS", false, morthesskclassbbwstorpedoes},
    {"Vel\xB4" "ua BB", false, veluabbtorpedoes},
    {"Imbraxis class BC-WS", false, imbraxisclassbcwstorpedoes},
    {"Mekkot class BC-WS", false, mekkotclassbcwstorpedoes},
    {"Drusca class WD-FS", false, druscaclasswdfstorpedoes},
    {"Pellik class DD-ES", false, pellikclassddestorpedoes},
    {"Weskarn class DD-EX", false, weskarnclassddextorpedoes},
    {"Kethrys class WD-FS", false, kethrysclasswdfstorpedoes},
    {"Skaldrin class CL-EX", false, skaldrinclassclextorpedoes},
    {"Zok\xB4" "Hrat class CA-SC", false, zokhratclasscasctorpedoes},
    {"Quessalin class FF-ES", false, quessalinclassffestorpedoes},
    {"Vireske class FF-ES", false, vireskeclassffestorpedoes},
    {"Pyrrin R class DD-ES", false, pyrrinrclassddestorpedoes},
    {"Harnvold class CL-ES", false, harnvoldclassclestorpedoes},
    {"Pyrrin class FF-SC", false, pyrrinrclassddestorpedoes},
    {"G\xB4" "Orzhun class CL-WS", false, gorzhunclassclwstorpedoes},
    {"Sorvel class CA-WS", false, sorvelclasscawstorpedoes},
    {"M\xB4" "Revka class CL-WS", false, mrevkaclassclwstorpedoes},
    {"Dekhar class CA-WS", false, pellikclassddestorpedoes},
    {"Ruskeno class FF-EX", false, pellikclassddestorpedoes},
    {"Pelgrath class BC-WS", false, pelgrathclassbcwstorpedoes},
    {"Fighter class DD-ES", false, fighterclassddestorpedoes},
    {"Zhe\xB4" "Morrin class CA-CC", false, zhemorrinclasscacctorpedoes},
    {"Zhe\xB4" "Morrin V class BC-CC", false, zhemorrinclasscacctorpedoes},
    {"Zhe\xB4" "Morrin R class DN-WS", false, zhemorrinclasscacctorpedoes},
    {"Estrevin class DD-CC", false, estrevinclassddcctorpedoes},
    {"Kresh\xB4" "Ta class BC-WS", false, kreshtaclassbcwstorpedoes},
    {"Zerrault class DD-ES", false, zerraultclassddestorpedoes},
    {"Sundrevar class BC-CC", false, sundrevarclassbccctorpedoes},
    {"Kolmareth class CL-CC", false, sundrevarclassbccctorpedoes},
    {"Tiranthe class CA-FS", false, tirantheclasscafstorpedoes},
    {"Tiranthe class CA-SC", false, tirantheclasscafstorpedoes},
    {"Tervasse class CA-FS", false, tervasseclasscafstorpedoes},
    {"Durg\xB4" "Hal V class BB-WS", false, durghalvclassbbwstorpedoes},
    {"Durg\xB4" "Hal class BB-WS", false, durghalvclassbbwstorpedoes},
    {"V\xB4" "Rask class DD-ES", false, vraskclassddestorpedoes},
    {"V\xB4" "Rask class FF-EX", false, vraskclassddestorpedoes},
    {"Halvenor R class BC-WS", false, halvenorrclassbcwstorpedoes},
    {"Halvenor class CL-CC", false, halvenorrclassbcwstorpedoes},
    {"Valdrith class BC-WS", false, valdrithclassbcwstorpedoes},
    {"Ferrolan class CL-EX", false, ferrolanclassclextorpedoes},
    {"Endgame Sellamyr", false, ferrolanclassclextorpedoes},
    {"Talvaskar class BB-WS", false, talvaskarclassbbwstorpedoes},
    {"Talvaskar R class BB-WS", false, talvaskarclassbbwstorpedoes},
    {"Orsanvik class CL-WS", false, orsanvikclassclwstorpedoes},
};
// No entry here is keyed by name, so only the ship's class is compared in this table, and the six
// stations known to the other two get no pulse marks unless their class is listed.
constexpr Entry pulses[] = {
    {"Mollarak class BC-WS", false, mollarakclassbcwspulses},
    {"Grelk FF-WS", false, grelkffwspulses},
    {"Quellox class BB-CC", false, quelloxclassbbccpulses},
    {"Tactical Quellox class BB-WS", false, quelloxclassbbccpulses},
    {"Glomarre class BB-WS", false, glomarreclassbbwspulses},
    {"Ordessan class BC-WS", false, ordessanclassbcwspulses},
    {"Gaskirran class BC-FS", false, gaskirranclassbcfspulses},
    {"Morthessk class BB-WS", false, morthesskclassbbwspulses},
    {"Durg\xB4" "Hal V class BB-WS", false, durghalvclassbbwspulses},
    {"Vireske class FF-ES", false, vireskeclassffespulses},
    {"G\xB4" "Orzhun class CL-WS", false, gorzhunclassclwspulses},
    {"Zhe\xB4" "Morrin class CA-CC", false, zhemorrinclasscaccpulses},
    {"Zhe\xB4" "Morrin V class BC-CC", false, zhemorrinclasscaccpulses},
    {"Zhe\xB4" "Morrin R class DN-WS", false, zhemorrinclasscaccpulses},
    {"Kresh\xB4" "Ta class BC-WS", false, kreshtaclassbcwspulses},
    {"V\xB4" "Rask class DD-ES", false, gorzhunclassclwspulses},
    {"V\xB4" "Rask class FF-EX", false, gorzhunclassclwspulses},
    {"Valdrith class BC-WS", false, valdrithclassbcwspulses},
    {"Orsanvik class CL-WS", false, orsanvikclassclwspulses},
};
// clang-format on

}  // namespace

// The span is a view of a constexpr array at namespace scope, so nothing is copied and it stays
// valid for the whole run, as do the mark pointers taken from it.
std::span<const Entry> beamtable() { return beams; }
std::span<const Entry> torpedotable() { return torpedoes; }
std::span<const Entry> pulsetable() { return pulses; }

// A plain search by number, not by position, which is why sets may list their marks in any order
// and skip banks. The caller must pass the numbering used in the tables: bank 0 for beams, whose
// marks are written without a bank, and banks from 1 for boxes. If two marks carried the same bank
// and index, the first would win and the second would never be drawn.
const Mark* markof(const Entry& e, int bank, int index) {
  // The loop variable has to be a reference. The function returns its address, which then points
  // into the static array; with a copy the pointer would dangle as soon as the loop ended.
  for (const Mark& m : e.marks)
    if (m.bank == bank && m.index == index) return &m;
  // Null is an ordinary answer, meaning this entry has no mark for the mount. eachmark tests for
  // it, skips the draw and goes on to the next entry, so another caller has to make the same test
  // before using the pointer.
  return nullptr;
}

}  // namespace marktables
