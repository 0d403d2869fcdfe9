// The player's files: profiles, last.dt and the files of data\settings\.
#include <string>

#include "app/fileformats.h"
#include "app/form.h"
#include "frontend/playerfiles.h"
#include "frontend/profiles.h"
#include "platform/files.h"
#include "tests/fuzz/entries.h"

namespace {

using fuzz::form;

// A profile's password is checked against what the player types. Checking a
// form B hash costs what its own parameters ask, so only hashes the game
// refuses unverified are checked here: those the guard must stop cheaply.
void profile(std::string_view bytes) {
  files::TextReader f("\\data\\profiles\\fuzz.dat", bytes, fileformat::profile);
  ProfilePassword p = readprofile(f);
  if (!p.hashed || !passwordhashallowed(p.hash)) p.matches("pilot");
}

// The form's reader of one file; the overload that takes a reader.
void readwith(void (TForm1::*read)(files::TextReader&), const std::string& file, std::string_view bytes,
              const files::TextLimits& limits = fileformat::playerfile) {
  files::TextReader f(file, bytes, limits);
  (form().*read)(f);
}

void lastdt(std::string_view bytes) {
  readwith(&TForm1::readlastuser, "\\data\\profiles\\last.dt", bytes, fileformat::lastuser);
}
void settings(std::string_view bytes) {
  readwith(&TForm1::readsettings, "\\data\\settings\\fuzz\\settings.dat", bytes);
}
void prestige(std::string_view bytes) {
  readwith(&TForm1::readprestige, "\\data\\settings\\fuzz\\prestige.dat", bytes);
}
void prestigetemp(std::string_view bytes) {
  readwith(&TForm1::readprestigetemp, "\\data\\settings\\fuzz\\prestigetemp.dat", bytes);
}

// The statistics page shows the career shares of what it read.
void stats(std::string_view bytes) {
  readwith(&TForm1::readstats, "\\data\\settings\\fuzz\\stats.dat", bytes);
  for (int k = 1; k <= 4; ++k) careershare(form(), k);
}

}  // namespace

const std::vector<fuzz::Target> fuzz::playerfiletargets = {
    {"profile", profile},   {"lastdt", lastdt}, {"settings", settings},
    {"prestige", prestige}, {"prestigetemp", prestigetemp}, {"stats", stats}};
