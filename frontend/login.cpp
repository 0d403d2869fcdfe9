// The login request: a listed profile with its password, a creator account,
// or a new profile. Every file is written before success is shown, and a
// login that fails leaves nobody logged in.
#include <exception>
#include <string>
#include <vector>

#include "app/fileformats.h"
#include "app/form.h"
#include "frontend/creators.h"
#include "frontend/profiles.h"
#include "frontend/soundlevel.h"
#include "platform/app.h"
#include "platform/cp1250.h"
#include "platform/editbox.h"
#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/surface.h"

namespace {

constexpr const char* lastfile = "\\data\\profiles\\last.dt";
constexpr TColor statuscolour = rgbcolor(255, 128, 64);
constexpr int rows[4] = {300, 338, 377, 415};

// The per-user files as a new player (or a creator) starts with them.
struct FreshFile {
  const char* name;
  void (*write)(const std::string& path, int32_t prestige, uint8_t effectslevel);
};

void writezeros(const std::string& path, int lines) {
  files::TextWriter w(path);
  for (int k = 0; k < lines; ++k) w.writeint(0);
  w.commit();
}

constexpr FreshFile freshfiles[] = {
    {"prestige.dat", [](const std::string& path, int32_t prestige, uint8_t) { writeprestigefile(path, prestige, 0, 0); }},
    {"prestigetemp.dat", [](const std::string& path, int32_t, uint8_t) { writezeros(path, 4); }},  // no battle in progress
    {"settings.dat",
     [](const std::string& path, int32_t, uint8_t effectslevel) {
       files::TextWriter w(path);
       w.writeint(newplayersoundslevel);
       w.writeint(effectslevel);
       w.commit();
     }},
    {"stats.dat", [](const std::string& path, int32_t, uint8_t) { writezeros(path, 13); }},
};

// Writes the per-user files fresh, or only those that are missing. The paths
// written go to `written`, also when a write fails midway.
void writeplayerfiles(const std::string& user, int32_t prestige, uint8_t effectslevel, bool missingonly,
                      std::vector<std::string>* written = nullptr) {
  for (const FreshFile& f : freshfiles) {
    const std::string path = playerfile(user, f.name);
    if (missingonly && files::fileexists(path)) continue;
    f.write(path, prestige, effectslevel);
    if (written) written->push_back(path);
  }
}

// last.dt only remembers the user for the next start: a disk that refuses it
// must not keep the player out.
void rememberuser(const std::string& user, int creditsline) {
  try {
    files::TextWriter last(lastfile);
    last.writeline(user);
    if (creditsline >= 0) last.writeint(creditsline);
    last.commit();
  } catch (const FileError& e) {
    reporterror(e);
  }
}

// The profile a user name names: the listed entry of it in any letter case,
// or the file itself, which the list misses when full, for a name over 16
// characters or a file over 50000 bytes. Empty when there is none.
std::string findprofile(const std::string& user, const std::string* list, int32_t count) {
  const std::string wanted = cp1250upper(user + ".dat");
  for (int i = 1; i <= count; ++i)
    if (cp1250upper(list[i]) == wanted) return list[i];
  std::string path = profilefile(user);
  if (!files::fileexists(path)) return "";
  return files::gamename(files::resolve(path));
}

}  // namespace

void TForm1::UserEditKeyPress(int) { loginsound("beep"); }

void TForm1::PasswordEditKeyPress(int) { loginsound("beep"); }

// A missing settings file leaves both accounts out; a bad one is reported once.
const CreatorAccounts& TForm1::creatoraccounts() {
  if (creators.loaded) return creators;
  creators.loaded = true;
  if (!files::fileexists(creatorsfile)) return creators;
  try {
    files::TextReader f(creatorsfile, fileformat::creators);
    creators = readcreators(f);
  } catch (const FileError& e) {
    reporterror(e);
  }
  return creators;
}

void TForm1::loginrequest() {
  const std::string user = UserEdit.Text;
  if (!files::isplainname(user)) {
    loginsound("notavailable");
    return;
  }
  try {
    std::string profile = findprofile(user, profily, profilycount);
    if (!profile.empty() && profilelogin(profile)) return;
    int k = creatorindex(creatoraccounts(), user);
    if (k >= 0 && verifypassword(creators.account[k].passwordhash, PasswordEdit.Text)) {
      creatorlogin(k);
      return;
    }
    if (profile.empty() && k < 0) newprofile(user);
  } catch (const FileError& e) {
    reporterror(e);
    accessdenied();
  }
}

void TForm1::loginstatus(int y, const std::string& text, const char* sound, int ms) {
  canvastextout(550, y, text);
  prekreslilogin();
  loginsound(sound);
  app::sleepms(ms);
}

void TForm1::accessdenied() {
  TCanvas& c = surfacecanvas();
  c.Font.Color = rgbcolor(255, 0, 0);
  loginstatus(rows[2], "ACCESS DENIED", "notavailable", 2000);
  c.Font.Color = 0;
  for (int y : rows) canvastextout(550, y, "CHECKING DATABASE       ");
  c.Font.Color = statuscolour;
}

// True when the profile let the player in. A profile that cannot be read is
// refused before anything is shown.
bool TForm1::profilelogin(const std::string& profile) {
  ProfilePassword stored;
  {
    files::TextReader f("\\data\\profiles\\" + profile, fileformat::profile);
    stored = readprofile(f);
  }
  const std::string name = profile.substr(0, profile.size() - 4);
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "CONFIRMING PASSWORD", "beep", 800);
  if (!stored.matches(PasswordEdit.Text)) {
    accessdenied();
    return false;
  }
  // A profile whose files a killed creation or a lost disk took gets a new
  // player's files, so its player is never locked out.
  writeplayerfiles(name, 12000, newplayereffectslevel, true);
  loadplayer(name);
  rememberuser(name, creditsorder == 0 ? 1 : 0);
  grantlogin(name);
  return true;
}

void TForm1::creatorlogin(int account) {
  const std::string& name = creators.account[account].name;
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "WELCOME CREATOR", "beep", 800);
  loginstatus(rows[2], cp1250upper(name), "beep", 800);
  writeplayerfiles(name, 8000000, 1, false);
  loadplayer(name);
  creatorloggedin = 1;
  grantlogin(name);
}

// The profile comes last: until it stands the name is a new one, so a kill at
// any point leaves a state the next login recovers from.
void TForm1::newprofile(const std::string& user) {
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "CREATING PROFILE", "beep", 800);
  const std::string profile = profilefile(user);
  std::vector<std::string> written;
  bool created = false;
  try {
    writeplayerfiles(user, 12000, newplayereffectslevel, false, &written);
    files::TextWriter w(profile);
    w.writeline(user);
    w.writeline(hashpassword(PasswordEdit.Text));
    w.create();  // an existing profile stops the path here
    created = true;
    loadplayer(user);
  } catch (const FileError&) {
    // A refused profile leaves nothing behind.
    if (created) files::deletefile(profile);
    for (const std::string& path : written) files::deletefile(path);
    throw;
  }
  rememberuser(user, -1);
  loginstatus(rows[2], "ENSIGN " + cp1250upper(user), "beep", 800);
  grantlogin(user);
}

// Reads what a granted login loads, before success is shown.
void TForm1::loadplayer(const std::string& user) {
  files::TextReader f(playerfile(user, "prestige.dat"), fileformat::playerfile);
  readprestige(f);
  files::TextReader s(playerfile(user, "settings.dat"), fileformat::playerfile);
  readsettings(s);
}

void TForm1::grantlogin(const std::string& user) {
  loginstatus(rows[3], "ACCESS GRANTED", "confirm", 2000);
  playername = user;
  loginsound("confirm");
  ImageListLogin.clear();
  menustate = 3;
}
