// The effect passes: hit flashes, leak trails, beam-sound stops and the
// destruction of ships and fighters. Pictures of the particle list are
// replaced by white frames where a test measures what is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/effects.h"
#include "battle/lod.h"
#include "battle/view.h"
#include "battlefixture.h"
#include "combat/damage.h"
#include "combat/messagelog.h"
#include "combat/tractorwarp.h"
#include "platform/gamemath.h"
#include "platform/sound.h"
#include "platform/surface.h"

namespace {

// The bounds start inside out, with huge minimums and maximums of -1, so the first pixel found
// sets all four. An untouched box stays empty and measures 0 by 0. Both ends are inclusive, hence
// the + 1: columns 383 to 415 are 33 wide.
struct Box {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // x1, y1 inclusive
  bool empty() const { return x1 < 0; }
  int w() const { return empty() ? 0 : x1 - x0 + 1; }
  int h() const { return empty() ? 0 : y1 - y0 + 1; }
};

// Tests set ship fields by hand, then either run whole ticks or call a single pass on the form.
// Calling the pass directly keeps the rest of the tick from changing the values under test.
class Effects : public BattleFixture {
 protected:
  void TearDown() override {
    // The zoom is a global, so a test that leaves it at 4 would otherwise shrink what the next
    // test draws.
    meritko = 1;
    BattleFixture::TearDown();
  }
  // The player's ship and the given enemy types, the battle running and
  // every AI off. The beam and explosion sounds last long enough to be
  // found playing in any later tick.
  BattleRunner& battle(const std::vector<int>& enemies = {1}, uint8_t effectslevel = 2) {
    RunnerOptions o{{0}, enemies, {1}, 5};
    o.effectslevel = effectslevel;
    // The first start makes the data folder; the long sounds are read once.
    if (!std::filesystem::exists(root / "data/sounds/Stralor.wav")) start(o);
    // The files must be replaced before the start below, and the folder must exist before they can
    // be written; that is why a first call may start the program twice.
    put("data/sounds/Stralor.wav", wav(5000));
    put("data/sounds/Exploze.wav", wav(5000));
    BattleRunner& r = start(o);
    r.step(KeyScript::parse("1 RETURN"));
    // Ships are counted from 1: lode[1] is the player's and the enemies follow from lode[2].
    for (int i = 1; i <= r.form().lodecount; ++i) lode[i]->aioff = 1;
    return r;
  }
  static void run(BattleRunner& r, int ticks) {
    for (int t = 0; t < ticks; ++t) r.step(KeyScript{});
  }
  // Particle item i gets frames of w x h; only the frames in `lit` are white,
  // and the picture holds no frame past the last lit one.
  void whiteframes(TForm1& form, int i, int w, int h, const std::set<int>& lit) {
    TPictureCollectionItem& item = form.ImageListParticles[i];
    // The highest lit frame sets the length of the strip, so `lit` must not be empty. With {5} the
    // strip has six frames, the first five of them dark.
    const int frames = *lit.rbegin() + 1;
    TPicture p;
    p.width = w * frames;
    p.height = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < p.width; ++x) {
        // The frames lie side by side, so the column divided by the frame width gives the frame:
        // with w = 32, column 170 falls in frame 5.
        const bool on = lit.count(x / w) > 0;
        p.pixels.push_back(on ? to565(rgbcolor(255, 255, 255)) : 0);
        // The mask runs parallel to the pixels, one entry for each, and marks the dark ones.
        p.black.push_back(!on);
      }
    item.Picture = std::move(p);
    item.PatternWidth = w;
    item.PatternHeight = h;
  }
  // Finds the bounds of whatever is not 0 on the whole surface. The surface has to be filled with
  // 0 before the pass under test, or earlier drawing widens the box.
  static Box drawn() {
    Box b;
    for (int y = 0; y < surfaceheight(); ++y)
      for (int x = 0; x < surfacewidth(); ++x)
        if (surfacepixels()[y * surfacewidth() + x] != 0) {
          b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
          b.x1 = std::max(b.x1, x), b.y1 = std::max(b.y1, y);
        }
    return b;
  }
  // Ship s in the middle of the screen, standing still.
  static Tlod& centre(Tlod& s) {
    s.x = 400, s.y = 300, s.speed = 0, s.heading = 0;
    return s;
  }
};

// ---- Pictures and sizes ----------------------------------------------------

TEST(EffectPictures, FlashPictureByFactionCode) {
  // A picture number of -1 means nothing is drawn. Faction code 0 has no shield flash but does
  // have the armour and hull ones, and hit kind 1, the idle state, has no picture for any code
  // listed.
  struct Row {
    int race, shield, armour, hull;
  } rows[] = {
      {0, -1, 14, 15}, {1, 9, 14, 15},  {2, 11, 18, 16}, {3, 10, 18, 16}, {4, 9, 14, 15},
      {5, 10, 18, 16}, {6, 9, 14, 15},  {7, 9, 14, 15},  {12, 9, 14, 15},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("faction code " + std::to_string(r.race));
    EXPECT_EQ(flashpicture(2, r.race), r.shield);
    EXPECT_EQ(flashpicture(3, r.race), r.armour);
    EXPECT_EQ(flashpicture(4, r.race), r.hull);
    EXPECT_EQ(flashpicture(1, r.race), -1);
    EXPECT_EQ(explosionpicture(r.race), greenfaction(r.race) ? 17 : 7);
  }
}

// The rows hold both edges of a step: 49 and 45 are step 1, while 50 and 44 belong to its
// neighbours. Below radius 10 there is no step at all.
TEST(EffectPictures, SmokeSizeStepsAtTheirEdges) {
  // The offset is about half the size, but odd sizes do not all round the same way: 21 gives 11
  // while 27 gives 13. It cannot be replaced by one simple division.
  struct Row {
    int radius, step, size, offset;
  } rows[] = {{1000, 0, 32, 16}, {50, 0, 32, 16}, {49, 1, 27, 13}, {45, 1, 27, 13}, {44, 2, 21, 11},
              {40, 2, 21, 11},   {39, 3, 16, 8},  {35, 3, 16, 8},  {34, 4, 13, 7},  {30, 4, 13, 7},
              {29, 5, 11, 5},    {25, 5, 11, 5},  {24, 6, 8, 4},   {20, 6, 8, 4},   {19, 7, 7, 3},
              {15, 7, 7, 3},     {14, 8, 5, 2},   {10, 8, 5, 2},   {9, -1, 0, 0},   {0, -1, 0, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE("radius " + std::to_string(r.radius));
    SmokeStep s = smokestep(r.radius);
    EXPECT_EQ(s.step, r.step);
    // Without a step there is no size or offset worth checking.
    if (r.step < 0) continue;
    EXPECT_EQ(s.size, r.size);
    EXPECT_EQ(s.offset, r.offset);
  }
  // The series by trail kind: 1 blue, 2 grey, 3 green; anything else none.
  EXPECT_EQ(smokeseries(1), 31);
  // A series is the first of nine consecutive items, one for each step from 0 to 8. Grey takes 22
  // to 30, blue 31 to 39 and green 40 to 48, so moving one series disturbs the next.
  EXPECT_EQ(smokeseries(2), 22);
  EXPECT_EQ(smokeseries(3), 40);
  EXPECT_EQ(smokeseries(0), -1);
  EXPECT_EQ(complexsmoke(1), 12);
  EXPECT_EQ(complexsmoke(2), 8);
  EXPECT_EQ(complexsmoke(3), 13);
  EXPECT_EQ(complexsmoke(4), -1);
}

// ---- Hit flashes -------------------------------------------------------------

TEST_F(Effects, FlashSizeFollowsTheKindAndTheZoom) {
  // The sizes are 32 pixels for a shield hit and 64 for armour or hull, divided by the zoom:
  // armour at zoom 4 gives 64 / 4 = 16.
  struct Row {
    const char* name;
    int zoom, kind, size;
  } rows[] = {{"shield at zoom 4", 4, 2, 8},  {"armour at zoom 4", 4, 3, 16}, {"hull at zoom 4", 4, 4, 16},
              {"shield at zoom 1", 1, 2, 32}, {"armour at zoom 1", 1, 3, 64}, {"hull at zoom 2", 2, 4, 32}};
  BattleRunner& r = battle();
  TForm1& form = r.form();
  // These are the shield, armour and hull pictures of faction code 1. Frame 5 is the lit one, to
  // match the hitframe set below.
  for (int i : {9, 14, 15}) whiteframes(form, i, 32, 32, {5});
  Tlod& s = centre(*lode[2]);
  s.race = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    meritko = static_cast<uint8_t>(row.zoom);
    s.hitkind = static_cast<uint8_t>(row.kind);
    s.hitframe = 5;
    s.hitbearing = 300;  // degrees, turned to radians by 57, not 57.3
    s.hitdistance = 40;
    surfacefill(0);
    form.hitflashes();
    // 300 / 57 is 5.263 radians, so x is 400 + 40 * 0.523 = 420.9 and y is 300 - 40 * 0.852 =
    // 265.9, which round to 421 and 266. With 57.3 the point would come out at 420, 265.
    EXPECT_EQ(s.hitx, 421);
    EXPECT_EQ(s.hity, 266);
    Box b = drawn();
    EXPECT_EQ(b.w(), row.size);
    EXPECT_EQ(b.h(), row.size);
    // A square of even width has its middle between two pixels, so the centre can only be matched
    // to within one.
    EXPECT_NEAR((b.x0 + b.x1) / 2.0, s.hitx, 1);
    EXPECT_NEAR((b.y0 + b.y1) / 2.0, s.hity, 1);
    EXPECT_EQ(s.hitframe, 6);
  }
}

TEST_F(Effects, AFlashRunsSixteenTicksEvenWithoutAPicture) {
  BattleRunner& r = battle();
  Tlod& s = *lode[2];
  // Code 0 has no shield picture, yet its flash must count its frames and end like that of code 1;
  // otherwise the hit kind would stay set.
  for (int race : {1, 0}) {
    SCOPED_TRACE("faction code " + std::to_string(race));
    s.race = static_cast<uint8_t>(race);
    s.hitkind = 2;
    s.hitframe = 0;
    run(r, 15);
    EXPECT_EQ(s.hitkind, 2);
    EXPECT_EQ(s.hitframe, 15);
    // The sixteenth tick puts the kind back to 1 and the frame back to 0, ready for the next hit.
    run(r, 1);
    EXPECT_EQ(s.hitkind, 1);
    EXPECT_EQ(s.hitframe, 0);
    run(r, 3);
    EXPECT_EQ(s.hitkind, 1);
    EXPECT_EQ(s.hitframe, 0) << "an ended flash stays ended";
  }
}

TEST_F(Effects, ANewHitMidFlashTakesItsKindAndRunsAFullFlash) {
  BattleRunner& r = battle();
  Tlod& s = *lode[2];
  s.hitkind = 2;
  s.hitframe = 0;
  run(r, 8);
  ShotHit hit;
  hit.facing = 1;
  hit.flash = true;
  hit.hitkind = 3;
  hit.hitbearing = 180;
  hit.hitdistance = 10;
  // The hit carries the ship's present shield, armour and hull values, so the hit is about the
  // flash and not about damage.
  hit.shield = s.shields[1], hit.armour = s.armour, hit.hull = s.hull;
  applyshothit(*lode[1], s, hit, r.form().effectslevel);
  EXPECT_EQ(s.hitkind, 3);
  // The first flash was 8 frames in. Had the new hit kept that count, the flash would end after 8
  // more ticks; lasting 15 and ending on the 16th shows that the count began again.
  run(r, 15);
  EXPECT_EQ(s.hitkind, 3);
  run(r, 1);
  EXPECT_EQ(s.hitkind, 1);
}

// ---- Leak trails --------------------------------------------------------------

TEST_F(Effects, OlderTrailPointsDriftBackAndTheNewestLeavesTheEmitter) {
  BattleRunner& r = battle();
  TForm1& form = r.form();
  Tlod& p = *lode[1];
  Tlod& s = centre(*lode[2]);
  // Headings and trail angles divide the circle into 256, so 64 is a quarter turn, downwards on
  // the screen, and 128 is a half turn.
  p.heading = 64, p.speed = 2;  // the screen follows the player down
  s.speed = 4;                  // heading 0: along +x
  s.traildist[1] = 10, s.trailangle[1] = 128;  // straight behind
  s.trailage[1] = 50;
  // Each point gets its own coordinates, so a shift done in the wrong order, which would copy one
  // point over several, shows up in the checks.
  for (int n = 1; n <= 16; ++n) s.trailx[1][n] = 100 * n, s.traily[1][n] = 1000 + n;
  form.damagetrails();
  EXPECT_EQ(s.trailage[1], 51);
  for (int n = 2; n <= 16; ++n) {
    SCOPED_TRACE("point " + std::to_string(n));
    // Point n takes the old place of point n - 1, then drifts. Point 2 starts from 100, 1001 and
    // ends at 99, 999: 4 / 4 = 1 off x for the ship and 2 off y for the player.
    EXPECT_EQ(s.trailx[1][n], 100 * (n - 1) - 1) << "a quarter of the ship's own motion back";
    EXPECT_EQ(s.traily[1][n], 1000 + (n - 1) - 2) << "against the player's motion";
  }
  // The emitter is 10 behind the ship at 390, and the newest point lies one full step of the
  // ship's speed behind that. The player's motion is not taken off here, so y stays 300.
  EXPECT_EQ(s.trailx[1][1], 390 - 4);
  EXPECT_EQ(s.traily[1][1], 300);
}

TEST_F(Effects, ATrailSnapsToItsEmitterOnceItsAgeReaches200) {
  BattleRunner& r = battle();
  TForm1& form = r.form();
  Tlod& s = centre(*lode[2]);
  s.speed = 3;
  s.traildist[2] = 20, s.trailangle[2] = 64;  // beside the ship, below it
  // One below the limit: the first pass is still active and raises the age to 200, and the second
  // finds the trail inactive.
  s.trailage[2] = 199;
  form.damagetrails();
  EXPECT_EQ(s.trailage[2], 200);
  EXPECT_EQ(s.trailx[2][1], 400 - 3) << "still active in the tick it reaches 200";
  form.damagetrails();
  // The age stops at 200, and all sixteen points gather on the emitter, 20 below the ship, so a
  // trail that starts again does so from there and not from old positions.
  EXPECT_EQ(s.trailage[2], 200);
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE("point " + std::to_string(n));
    EXPECT_EQ(s.trailx[2][n], 400);
    EXPECT_EQ(s.traily[2][n], 320);
  }
  // A wreck's trail is not active whatever its age.
  s.trailage[2] = 10;
  s.hull = 0;
  // A point put far away shows whether the pass still gathers the trail of a wreck: it must come
  // back to 400 while the age stays at 10.
  s.trailx[2][5] = 0;
  form.damagetrails();
  EXPECT_EQ(s.trailage[2], 10);
  EXPECT_EQ(s.trailx[2][5], 400);
}

TEST_F(Effects, SimpleSmokeFollowsTheRadiusAndASmallShipMakesNone) {
  // Effects level 2 gives the simple smoke, with one picture for each size; level 3 gives the
  // complex smoke, with one scaled picture for each kind.
  BattleRunner& r = battle({1}, 2);
  TForm1& form = r.form();
  // Only frame 1 exists: the newest point alone is drawn.
  for (int radius = 10; radius <= 50; radius += 5) {
    const SmokeStep step = smokestep(radius);
    whiteframes(form, 40 + step.step, step.size, step.size, {1});
  }
  Tlod& s = centre(*lode[2]);
  s.traildist[1] = 0, s.trailkind[1] = 3;
  // The simple smoke keeps its size at this zoom: radius 50 still draws 32 pixels.
  meritko = 4;  // no jitter
  struct Row {
    int radius, size;
  } rows[] = {{10, 5}, {24, 8}, {50, 32}, {9, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("radius " + std::to_string(row.radius));
    s.radius = row.radius;
    // The age goes up with each pass, so it is put back to keep the trail equally young in each
    // row.
    s.trailage[1] = 0;
    surfacefill(0);
    const uint32_t seed = RandSeedValue();
    form.damagetrails();
    Box b = drawn();
    EXPECT_EQ(b.w(), row.size);
    EXPECT_EQ(b.h(), row.size);
    if (row.size == 0) {
      EXPECT_EQ(RandSeedValue(), seed) << "no smoke draws no jitter";
      continue;
    }
    const int offset = smokestep(row.radius).offset;
    EXPECT_EQ(b.x0, 400 - offset);
    EXPECT_EQ(b.y0, 300 - offset);
  }
}

TEST_F(Effects, SimpleSmokeJittersUpAndLeftByUpToThreePixelsAtZoom1) {
  BattleRunner& r = battle({1}, 2);
  TForm1& form = r.form();
  whiteframes(form, 40, 32, 32, {1});  // only the newest point shows
  Tlod& s = centre(*lode[2]);
  s.traildist[1] = 0, s.trailkind[1] = 3, s.radius = 50;
  std::set<int> seen;
  for (int tick = 1; tick <= 12; ++tick) {
    SCOPED_TRACE("pass " + std::to_string(tick));
    // The test draws the two numbers itself, then puts the seed back so that the pass draws the
    // same two. The order matters: swapping x and y in the pass would exchange the offsets.
    const uint32_t seed = RandSeedValue();
    const int jx = Random(4), jy = Random(4);  // x before y
    seen.insert(jx);
    s.trailage[1] = 0;
    surfacefill(0);
    RandSeed(seed);
    form.damagetrails();
    Box b = drawn();
    // 16 is half the 32-pixel picture. A jitter of 3 puts the left edge at 400 - 3 - 16 = 381.
    EXPECT_EQ(b.x0, 400 - jx - 16);
    EXPECT_EQ(b.y0, 300 - jy - 16);
  }
  EXPECT_GT(seen.size(), 2u) << "the passes try several jitters";
}

TEST_F(Effects, ComplexSmokeOfASmallShipShrinksWithItsRadius) {
  BattleRunner& r = battle({1}, 3);
  TForm1& form = r.form();
  // A 28-pixel frame scales by exact binary steps to every size below, so
  // the drawn square is exactly the size asked for.
  whiteframes(form, 13, 28, 28, {1});
  Tlod& s = centre(*lode[2]);
  s.traildist[1] = 0, s.trailkind[1] = 3;
  struct Row {
    // The rows fit 32 pixels from radius 40 up and 32 * radius / 40 below it, divided by the zoom.
    // Radius 39 at zoom 2 gives 31.2 / 2, drawn as 16; radius 80 at zoom 4 gives 32 / 4 = 8.
    int radius, zoom, size;
  } rows[] = {{9, 1, 7}, {20, 1, 16}, {39, 2, 16}, {40, 1, 32}, {80, 4, 8}};
  for (const Row& row : rows) {
    SCOPED_TRACE("radius " + std::to_string(row.radius) + " at zoom " + std::to_string(row.zoom));
    meritko = static_cast<uint8_t>(row.zoom);
    s.radius = row.radius;
    s.trailage[1] = 0;
    surfacefill(0);
    // A turned square would have a wider box than its side. The seed is set again after the check
    // because the check itself uses up the first number.
    RandSeed(0);  // the first angle drawn is 0: an upright square
    ASSERT_EQ(Random(255), 0);
    RandSeed(0);
    form.damagetrails();
    Box b = drawn();
    EXPECT_EQ(b.w(), row.size);
    EXPECT_EQ(b.h(), row.size);
  }
}

// ---- Beam sounds ----------------------------------------------------------

TEST_F(Effects, ABeamSoundStopsInTheTickNoBeamOfItsFactionFires) {
  BattleRunner& r = battle({1, 1});
  TForm1& form = r.form();
  ASSERT_EQ(form.soundon, 1);
  Tlod& a = *lode[2];
  Tlod& b = *lode[3];
  // Beams count from 1 to beamcount. The two ships fire different beams below, so the pass has to
  // look through all the beams of each ship.
  for (Tlod* s : {&a, &b}) s->race = 1, s->beamcount = 2;
  const int stralor = soundfind("stralor");
  soundplay(stralor);
  struct Row {
    const char* name;
    int firinga, firingb, race2;
    bool playing;
  } rows[] = {{"both fire", 1, 1, 0, true},
              {"one fires", 0, 1, 0, true},
              {"another faction fires", 0, 0, 1, false},
              {"neither fires", 0, 0, 0, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A row may have stopped the sound, so it is started again for each one.
    soundplay(stralor);
    a.beamfiring[2] = static_cast<uint8_t>(row.firinga);
    b.beamfiring[1] = static_cast<uint8_t>(row.firingb);
    lode[1]->race = 2, lode[1]->beamcount = 1, lode[1]->beamfiring[1] = static_cast<uint8_t>(row.race2);
    form.beamsoundstops();
    // The flag belongs to the faction code and not to a ship: one firing ship of code 1 is enough
    // to keep its sound going, and a beam of code 2 does not help it.
    EXPECT_EQ(form.beamfired[1], row.firinga || row.firingb ? 1 : 0);
    EXPECT_EQ(form.beamfired[2], row.race2);
    EXPECT_EQ(soundplaying(stralor) > 0, row.playing);
  }
  // A wreck's beam keeps nothing playing.
  soundplay(stralor);
  a.beamfiring[2] = 1;
  // The last row left the other ship's beam off, so the wreck is the one ship of code 1 with a
  // beam still marked as firing.
  a.hull = 0;
  form.beamsoundstops();
  EXPECT_EQ(soundplaying(stralor), 0);
  // With the game's sound off the pass leaves the mixer alone.
  form.soundon = 0;
  soundplay(stralor);
  form.beamsoundstops();
  EXPECT_EQ(form.beamfired[1], 0);
  EXPECT_GT(soundplaying(stralor), 0);
}

// ---- Destruction --------------------------------------------------------------

int shown(const std::string& text) {
  // Counts how many of the three message lines hold exactly this text; a result above 1 would mean
  // the same news was given twice.
  return (message1 == text) + (message2 == text) + (message3 == text);
}

TEST_F(Effects, ADestroyedShipExplodesSeventeenTicksAndCountsOnce) {
  BattleRunner& r = battle({1});
  Tlod& p = *lode[1];
  Tlod& e = *lode[2];
  e.name = "Kestrel";
  e.speed = 2;
  e.trailage[1] = 30;
  // A hull below zero is enough to start the destruction; the test sets neither exploding nor
  // deathpending. The pass brings the hull up to 0.
  e.hull = -12;
  run(r, 1);
  EXPECT_EQ(e.hull, 0);
  EXPECT_EQ(e.sensordamage, 1);
  // 250 is past the age limit of 200, so the wreck's trail is over.
  EXPECT_EQ(e.trailage[1], 250);
  EXPECT_EQ(e.speed, 1.5);
  EXPECT_EQ(e.explosionframe, 1);
  EXPECT_EQ(e.deathpending, 0);
  EXPECT_EQ(p.kills, 1);
  EXPECT_EQ(p.losses, 0);
  EXPECT_GT(soundplaying(soundfind("exploze")), 0);
  run(r, 15);
  EXPECT_EQ(e.exploding, 1);
  EXPECT_EQ(e.explosionframe, 16);
  EXPECT_EQ(e.speed, 0) << "slowed by half a pixel a tick down to a stop";
  // The seventeenth tick clears exploding and leaves the frame at 17, where it stays. The kill was
  // counted in the first tick, when deathpending was cleared, so later ticks add nothing.
  run(r, 1);
  EXPECT_EQ(e.exploding, 0);
  EXPECT_EQ(e.explosionframe, 17);
  run(r, 5);
  EXPECT_EQ(e.explosionframe, 17);
  EXPECT_EQ(p.kills, 1);
  EXPECT_EQ(shown("Kestrel destroyed"), 1);
}

TEST_F(Effects, AnExplosionIsThreeRadiiAcrossOnTheWreck) {
  BattleRunner& r = battle({1});
  TForm1& form = r.form();
  Tlod& e = centre(*lode[2]);
  e.x = 400.4, e.y = 299.6, e.radius = 11;
  struct Row {
    int race, item, other;
  } rows[] = {{1, 7, 17}, {2, 17, 7}, {5, 17, 7}, {0, 7, 17}};
  for (const Row& row : rows) {
    SCOPED_TRACE("faction code " + std::to_string(row.race));
    whiteframes(form, row.item, 32, 32, {0});
    // If the pass chose the wrong picture it would draw this dark frame, and the box would measure
    // 0 instead of 33.
    whiteframes(form, row.other, 32, 32, {1});  // its first frame is dark
    e.race = static_cast<uint8_t>(row.race);
    e.hull = 0, e.exploding = 1, e.explosionframe = 0;
    surfacefill(0);
    form.destruction();
    Box b = drawn();
    // Three times the radius of 11, at zoom 1.
    EXPECT_EQ(b.w(), 33);
    EXPECT_EQ(b.h(), 33);
    EXPECT_EQ(b.x0, 383) << "33 pixels about the point 400";
    EXPECT_EQ(b.y0, 283);
  }
}

TEST_F(Effects, EveryDestroyedFighterAndShipCountsForItsSide) {
  BattleRunner& r = battle({1});
  Tlod& p = *lode[1];
  Tlod& e = *lode[2];
  auto fighter = [](Tlod& carrier, int j, uint8_t side) {
    // These fighters start out already exploding with their death still to be counted, unlike the
    // carrier, which gets there through its hull.
    Tlod* f = new Tlod(0, 255, carrier.x + 50, carrier.y);
    f->side = side, f->hull = 0, f->exploding = 1, f->deathpending = 1, f->radius = 5, f->name = "Wasp";
    placefighter(carrier, j, f);
    carrier.fighterused[j] = 1;
    return f;
  };
  Tlod* mine = fighter(p, 3, 1);
  Tlod* theirs = fighter(e, 7, 2);
  Tlod* other = fighter(e, 8, 2);
  e.hull = -1;  // the carrier dies with them: its fighters still count
  run(r, 1);
  // Side 1 is the player's, so that fighter is a loss. The three kills are the two enemy fighters
  // and their carrier.
  EXPECT_EQ(p.losses, 1);
  EXPECT_EQ(p.kills, 3);
  for (Tlod* f : {mine, theirs, other}) {
    EXPECT_EQ(f->deathpending, 0);
    EXPECT_EQ(f->explosionframe, 1);
  }
  run(r, 20);
  EXPECT_EQ(p.losses, 1);
  EXPECT_EQ(p.kills, 3);
  // Three fighters of this name died, yet the text stands on just one message line.
  EXPECT_EQ(shown("Wasp destroyed"), 1);
}

TEST_F(Effects, TheExplosionIsQuieterWithDistanceDownToAFloor) {
  // The level is the distance times the zoom, divided by 3, and a higher level is quieter. 300 at
  // zoom 4 gives 400; 30000 at zoom 1 would give 10000 but is held at 6000, so a far explosion can
  // still be heard.
  struct Row {
    const char* name;
    double distance;
    int zoom, level;
  } rows[] = {{"300 pixels at zoom 1", 300, 1, 100},
              {"300 pixels at zoom 4", 300, 4, 400},
              {"30000 pixels at zoom 1", 30000, 1, 6000}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new battle for each row gives an enemy whose death has not been counted yet, since a
    // counted one would not sound again.
    BattleRunner& r = battle({1});
    TForm1& form = r.form();
    meritko = static_cast<uint8_t>(row.zoom);
    Tlod& e = *lode[2];
    e.x = lode[1]->x + row.distance;
    e.y = lode[1]->y;
    e.hull = 0;
    form.destruction();
    EXPECT_EQ(form.sounddistance, row.level);
    EXPECT_GT(soundplaying(soundfind("exploze")), 0);
  }
}

TEST_F(Effects, WithTheSoundOffAKillIsCountedInSilence) {
  BattleRunner& r = battle({1});
  TForm1& form = r.form();
  form.soundon = 0;
  // A marker value: working out the distance would overwrite it.
  form.sounddistance = 77;
  lode[2]->hull = 0;
  form.destruction();
  EXPECT_EQ(lode[1]->kills, 1);
  EXPECT_EQ(lode[2]->deathpending, 0);
  EXPECT_EQ(soundplaying(soundfind("exploze")), 0);
  EXPECT_EQ(form.sounddistance, 77) << "the distance is only worked out for the sound";
}

TEST_F(Effects, AWreckLetsGoOfTheShipItsTractorHeld) {
  BattleRunner& r = battle({1});
  Tlod& p = *lode[1];
  Tlod& e = *lode[2];
  e.tractoron = 1;
  // The hold is kept twice, as the address of the ship's entry in lode and as the ship itself.
  // Both must be cleared with the switch, or the wreck would go on pointing at a ship it no longer
  // holds.
  e.tractorslot = &lode[1];
  e.tractortarget = &p;
  ASSERT_EQ(tractorheld(e), &p);
  e.hull = 0;
  run(r, 1);
  EXPECT_EQ(e.tractoron, 0);
  EXPECT_EQ(e.tractorslot, nullptr);
  EXPECT_EQ(e.tractortarget, nullptr);
  EXPECT_EQ(p.speed, p.maxspeed) << "the held ship gets its speed back";
}

}  // namespace
