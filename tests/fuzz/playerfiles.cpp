// The player's files: profiles, last.dt and the files of data\settings\.
#include <string>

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
  files::TextReader f("\\data\\profiles\\fuzz.dat", bytes);
  ProfilePassword p = readprofile(f);
  if (!p.hashed || !passwordhashallowed(p.hash)) p.matches("pilot");
}

void lastdt(std::string_view bytes) {
  files::TextReader f("\\data\\profiles\\last.dt", bytes);
  form().readlastuser(f);
}

void settings(std::string_view bytes) {
  files::TextReader f("\\data\\settings\\fuzz\\settings.dat", bytes);
  form().readsettings(f);
}

void prestige(std::string_view bytes) {
  files::TextReader f("\\data\\settings\\fuzz\\prestige.dat", bytes);
  form().readprestige(f);
}

void prestigetemp(std::string_view bytes) {
  files::TextReader f("\\data\\settings\\fuzz\\prestigetemp.dat", bytes);
  form().readprestigetemp(f);
}

// The statistics page shows the career shares of what it read.
void stats(std::string_view bytes) {
  files::TextReader f("\\data\\settings\\fuzz\\stats.dat", bytes);
  TForm1& s = form();
  s.readstats(f);
  for (int k = 1; k <= 4; ++k) careershare(s, k);
}

}  // namespace

const std::vector<fuzz::Target> fuzz::playerfiletargets = {
    {"profile", profile},   {"lastdt", lastdt}, {"settings", settings},
    {"prestige", prestige}, {"prestigetemp", prestigetemp}, {"stats", stats}};
