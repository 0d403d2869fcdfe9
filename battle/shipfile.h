#pragma once
// Ship definition files: 508 value lines and a pool of ship names, read into
// a ship object; and the prestige price of a ship type.
#include <cstdint>

// Form state of the ship files (TForm1 inherits it).
struct ShipFileState {
  uint8_t namecounter = 0;  // set-up: the running ship number
  uint8_t nameoffset = 0;   // set-up: a per-battle Random(9)
  // The editor asks for prices every tick; each type's file is read once.
  int32_t pricecache[81]{};
  bool pricecached[81]{};
};

// Line of the name pool that nactilod keeps, 1-based.
int namepick(uint8_t namecounter, uint8_t nameoffset);

namespace files {
class TextReader;
}
// The price a ship file's defence lines give, before the fixed prices of some
// types; reads from the start of the file.
int32_t defenceprice(files::TextReader& f);
// The price of ship type 0..80 from its ship file: the defence price, or the
// fixed price some types have.
int32_t typeprice(int32_t typlode, files::TextReader& f);
