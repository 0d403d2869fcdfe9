#pragma once
// The eleven ranks a player's career prestige earns.
#include <cstdint>

struct Rank {
  const char* name;
  int32_t from;        // the lowest rank prestige of the rank
  int insignia;        // ImageListPanel item: 42 or 43
  int frame;           // frame of that picture, from 0
  int statblanks;      // blanks before the name on the statistics page
  int statblanksafter;
};

constexpr int rankcount = 11;
extern const Rank ranks[rankcount];

const Rank& rankof(int32_t rankprestige);
