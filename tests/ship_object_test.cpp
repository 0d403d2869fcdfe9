/*
 * Checks how ship objects are created, owned and freed, and how one ship refers to another. A
 * carrier owns the fighters in its slots, and freeships destroys the ships in the global lode
 * array together with their fighters. Live objects are counted with tlodlive, compared with the
 * count at the start of the test because other ships may exist.
 */
#include <gtest/gtest.h>

#include "battle/lod.h"
#include "battle/shiparray.h"

TEST(ShipObject, CreateSetsOnlyHeadingAlphaPositionAndCourse) {
  Tlod* s = new Tlod(128, 255, -16000, 33.5);
  EXPECT_EQ(s->heading, 128);
  EXPECT_EQ(s->course, 128);
  EXPECT_EQ(s->alpha, 255);
  EXPECT_DOUBLE_EQ(s->x, -16000);
  EXPECT_DOUBLE_EQ(s->y, 33.5);
  EXPECT_TRUE(s->name.empty());
  EXPECT_TRUE(s->classname.empty());
  EXPECT_TRUE(s->targetsystemname.empty());
  EXPECT_EQ(s->target, nullptr);
  EXPECT_EQ(targetship(*s), nullptr);
  EXPECT_EQ(s->hull, 0);
  EXPECT_EQ(s->enginedamage, 0);
  EXPECT_EQ(s->exploding, 0);
  // Slots count from 1, and the checks below reach high indices such as [12][5], so a partial
  // clearing of the arrays would show.
  for (int j = 1; j <= 20; ++j) {
    EXPECT_EQ(s->fighters[j], nullptr);
    EXPECT_EQ(s->fighterused[j], 0);
  }
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(s->torpedobanks[k].present, 0);
    EXPECT_EQ(s->torpedobanks[k].shottargetslot[12][5], nullptr);
    EXPECT_EQ(s->torpedobanks[k].reloadtime[2][12][5], 0);
    EXPECT_EQ(s->pulsebanks[k].reloadtime[12][5], 0);
  }
  EXPECT_EQ(s->trailx[3][16], 0);
  EXPECT_EQ(s->distances[40], 0);
  delete s;
}

TEST(ShipObject, ACarrierIsDestroyedWithItsFighters) {
  int before = tlodlive();
  Tlod* carrier = new Tlod(0, 255, 0, 0);
  for (int j : {1, 7, 20}) placefighter(*carrier, j, new Tlod(0, 255, 0, 0));
  // Refilling a slot discards the fighter it held.
  placefighter(*carrier, 7, new Tlod(0, 255, 5, 5));
  // Four, not five: the carrier and three fighters, since the one replaced in slot 7 has been
  // destroyed.
  EXPECT_EQ(tlodlive(), before + 4);
  // Putting a fighter back into its own slot keeps it.
  placefighter(*carrier, 7, carrier->fighters[7]);
  EXPECT_EQ(tlodlive(), before + 4);
  EXPECT_DOUBLE_EQ(carrier->fighters[7]->x, 5);
  delete carrier;
  EXPECT_EQ(tlodlive(), before);
}

TEST(ShipObject, FreeingTheShipsDestroysEveryShipAndFighter) {
  int before = tlodlive();
  ShipArrayState state;
  state.lodecount = 3;
  for (int k = 1; k <= 3; ++k) lode[k] = new Tlod(0, 255, 0, 0);
  placefighter(*lode[2], 1, new Tlod(0, 255, 0, 0));
  placefighter(*lode[2], 2, new Tlod(0, 255, 0, 0));
  EXPECT_EQ(tlodlive(), before + 5);
  freeships(state);
  EXPECT_EQ(tlodlive(), before);
  EXPECT_EQ(state.lodecount, 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(lode[k], nullptr);
  // The first call emptied the slots and reset the count, so a repeat cannot delete a ship twice.
  freeships(state);  // an empty array frees nothing
  EXPECT_EQ(tlodlive(), before);
}

TEST(ShipObject, ATargetFollowsTheContentOfItsSlot) {
  Tlod carrier(0, 255, 0, 0);
  Tlod hunter(0, 255, 0, 0);
  // A target is the address of a slot, not of a ship. Replacing the ship in the slot redirects the
  // hunter without touching it.
  hunter.target = &carrier.fighters[3];
  EXPECT_EQ(targetship(hunter), nullptr);  // the slot is empty yet

  Tlod* first = new Tlod(0, 255, 1, 1);
  placefighter(carrier, 3, first);
  EXPECT_EQ(targetship(hunter), first);

  Tlod* second = new Tlod(0, 255, 2, 2);
  placefighter(carrier, 3, second);
  EXPECT_EQ(targetship(hunter), second);

  // A lode slot behaves alike.
  Tlod other(0, 255, 0, 0);
  Tlod* saved = lode[5];
  lode[5] = &other;
  hunter.target = &lode[5];
  EXPECT_EQ(targetship(hunter), &other);
  // lode is global and other lives on the stack, so the slot must be restored before the test
  // ends.
  lode[5] = saved;
}
