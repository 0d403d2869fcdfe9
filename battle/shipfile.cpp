#include "battle/shipfile.h"

#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "battle/lod.h"
#include "battle/shiptypes.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/gamemath.h"
#include "platform/surface.h"


namespace {

// Ship files are outside input: a value that would index past an array or
// name a path outside the data folder stops the read at its line. A part the
// ship does not have is never used, so what it holds is no reason to refuse the
// ship: its counts are only kept inside the arrays.
[[noreturn]] void fault(const files::TextReader& f, const std::string& what) {
  throw FileError(f.filename(), f.linenumber(), what);
}

int count(const files::TextReader& f, bool used, int value, int limit, const char* what) {
  if (value <= limit) return value;
  if (!used) return limit;
  fault(f, std::string(what) + " " + std::to_string(value) + " above " + std::to_string(limit));
}

// The twelve mount lines of a bank: tubes or cells, angle, radius. All twelve
// are in the file whatever the bank's count says.
void readmounts(files::TextReader& f, bool used, uint8_t (&slots)[13], uint8_t (&angle)[13], double (&radius)[13],
                const char* what) {
  for (int j = 1; j <= 12; ++j) {
    slots[j] = count(f, used, f.readbyte(), 5, what);
    angle[j] = f.readbyte();
    radius[j] = f.readreal();
  }
}

// The file gives one start value for cell [1, 1]; it fills every cell in use.
template <class Copy>
void eachinuse(int mounts, const uint8_t (&slots)[13], Copy copy) {
  for (int j = 1; j <= mounts; ++j)
    for (int r = 1; r <= slots[j]; ++r) copy(j, r);
}

void readpulsebank(files::TextReader& f, pulsebank& b) {
  b.present = f.readbool();
  b.image = f.readbyte();
  b.shotdamage = f.readbyte();
  b.emitters = count(f, b.present, f.readbyte(), 12, "emitters");
  b.shotspeed = f.readreal();
  b.ready[1][1] = f.readbool();
  b.reload[1][1] = f.readreal();
  b.reloadtime[1][1] = f.readreal();
  readmounts(f, b.present, b.cells, b.mountangle, b.mountradius, "cells");
  eachinuse(b.emitters, b.cells, [&b](int j, int r) {
    b.ready[j][r] = b.ready[1][1];
    b.reload[j][r] = b.reload[1][1];
    b.reloadtime[j][r] = b.reloadtime[1][1];
  });
}

void readtorpedobank(files::TextReader& f, torpedobank& b) {
  b.present = f.readbool();
  b.warheaddamage[1] = f.readint();
  b.warheaddamage[2] = f.readint();
  b.launchers = count(f, b.present, f.readbyte(), 12, "launchers");
  b.nextlauncher = f.readbyte();
  b.torpedospeed = f.readreal();
  f.readreal();  // not used
  b.ready[1][1] = f.readbool();
  b.reloadtimer[1][1] = f.readint();
  b.reloadtime[1][1][1] = f.readreal();
  b.reloadtime[2][1][1] = f.readreal();
  b.hadammo[1][1] = f.readbool();
  readmounts(f, b.present, b.tubes, b.mountangle, b.mountradius, "tubes");
  eachinuse(b.launchers, b.tubes, [&b](int j, int r) {
    b.ready[j][r] = b.ready[1][1];
    b.reloadtimer[j][r] = b.reloadtimer[1][1];
    b.reloadtime[1][j][r] = b.reloadtime[1][1][1];
    b.reloadtime[2][j][r] = b.reloadtime[2][1][1];
    b.hadammo[j][r] = b.hadammo[1][1];
  });
}

void readbeams(files::TextReader& f, Tlod& ship) {
  ship.hasbeams = f.readbool();
  ship.beamcount = count(f, ship.hasbeams, f.readint(), 20, "beam emitters");
  for (int i = 1; i <= 20; ++i) {
    ship.beamcapacity[i] = f.readint();
    ship.beamarc[i] = f.readbyte();
    ship.beamangle[i] = f.readbyte();
    ship.beamradius[i] = f.readint();
    ship.beamsecondpass[i] = f.readbool();
  }
}

}  // namespace

int namepick(uint8_t namecounter, uint8_t nameoffset) {
  int n = (namecounter + nameoffset) % 256;
  if (n > 9) n -= 10;
  return n + 1;
}

void TForm1::nactilod(Tlod& ship, const std::string& name) {
  files::TextReader f("\\data\\game\\" + name + ".dat", fileformat::shipfile);
  nactilod(ship, f);
}

void TForm1::nactilod(Tlod& ship, files::TextReader& f) {
  ship.imageindex = f.readbyte();  // overwritten at set-up
  ship.turnrate = f.readbyte();
  ship.maxspeed = f.readreal();
  ship.minspeed = f.readreal();
  ship.acceleration = f.readreal();
  ship.haspulse = f.readbool();
  f.readbool();  // not used
  for (int k = 1; k <= 4; ++k) readpulsebank(f, ship.pulsebanks[k]);

  ship.hastorpedoes = f.readbool();
  ship.torpedolife = f.readint();
  ship.torpedoammo[1] = f.readint();
  ship.torpedoammo[2] = f.readint();
  // The type indexes the stocks and reload times; a ship without torpedoes
  // keeps a harmless one.
  int torpedotype = f.readbyte();
  if (torpedotype < 1 || torpedotype > 2) {
    if (ship.hastorpedoes) fault(f, "torpedo type " + std::to_string(torpedotype) + " outside 1..2");
    torpedotype = 1;
  }
  ship.torpedotype = torpedotype;
  // Any picture number: drawing skips one the particle list lacks.
  ship.torpedoimage[1] = f.readint();
  ship.torpedoimage[2] = f.readint();
  for (int k = 1; k <= 4; ++k) readtorpedobank(f, ship.torpedobanks[k]);

  readbeams(f, ship);
  for (int s = 1; s <= 4; ++s) ship.shields[s] = f.readreal();
  ship.hull = f.readreal();
  ship.armour = f.readreal();
  ship.energy = f.readint();
  ship.maxenergy = f.readint();
  ship.race = f.readbyte();
  ship.hascloak = f.readbool();
  for (int r = 1; r <= 3; ++r) {
    ship.trailkind[r] = f.readbyte();
    ship.traildist[r] = f.readbyte();
    ship.trailangle[r] = f.readbyte();
  }
  ship.sensorrating = f.readbyte();
  ship.launchbay = f.readbyte();
  std::string fightertype = f.readline();
  // The fighter file is "Special\" + this name: it must stay in that folder.
  if ((ship.launchbay == 1 || !fightertype.empty()) && !files::isplainname(fightertype))
    fault(f, "fighter type \"" + fightertype + "\" is not a plain file name");
  ship.fightertype = fightertype;
  ship.fightercapacity = f.readint();
  ship.classname = f.readline();

  // A pool shorter than the pick reads past its end: the name stays empty.
  int n = namepick(namecounter, nameoffset);
  for (int i = 1; i <= n; ++i) ship.name = f.readline();
}

int32_t defenceprice(files::TextReader& f) {
  for (int i = 1; i <= 484; ++i) f.readline();
  // Rounded at every step, halves to even: not the one rounding of a ship's
  // prestige value in battle.
  int32_t s = 0;
  for (int i = 485; i <= 490; ++i) s = Round(s + f.readreal());
  return s;
}

int32_t typeprice(int32_t typlode, files::TextReader& f) {
  // Read for every type, so a broken file fails alike whatever its price.
  const int32_t defence = defenceprice(f);
  switch (typlode) {
    case 21: case 36: case 49: case 61: return 40;
    case 65: return 250000;
    case 67: return 2000000;
    case 73: return 120000;
    case 74: return 4000000;
    default: return defence;
  }
}

int32_t TForm1::nactiprestige(int32_t typlode) {
  int32_t s = 0;
  if (typlode == 95) {
    s = 160;
  } else if (typlode == 96) {
    s = 1000;
  } else if (typlode == 101) {
    s = 40;
  } else if (typlode < 0 || typlode > 80) {
    throw FileError("", 0, "ship type " + std::to_string(typlode) + " has no ship file (types run 0..80)");
  } else if (pricecached[typlode]) {
    s = pricecache[typlode];
  } else {
    files::TextReader f("\\data\\game\\" + typlodefile(typlode) + ".dat", fileformat::shipfile);
    s = typeprice(typlode, f);
    pricecache[typlode] = s;
    pricecached[typlode] = true;
  }
  canvasrelease();
  return s;
}
