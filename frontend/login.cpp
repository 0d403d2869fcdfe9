// The login request: a listed profile with its password, a creator account,
// or a new profile. Every file is written before success is shown, and a
// login that fails leaves nobody logged in.
#include <exception>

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

void writeplayerfiles(const std::string& user, int32_t prestige, uint8_t effectslevel) {
  writeprestigefile(playerfile(user, "prestige.dat"), prestige, 0, 0);
  files::TextWriter temp(playerfile(user, "prestigetemp.dat"));
  for (int k = 0; k < 4; ++k) temp.writeint(0);  // no battle in progress
  temp.commit();
  files::TextWriter settings(playerfile(user, "settings.dat"));
  settings.writeint(newplayersoundslevel);
  settings.writeint(effectslevel);
  settings.commit();
  files::TextWriter stats(playerfile(user, "stats.dat"));
  for (int k = 0; k < 13; ++k) stats.writeint(0);
  stats.commit();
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
  return files::resolve(path).filename().string();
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
    files::TextReader f(creatorsfile);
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
    files::TextReader f("\\data\\profiles\\" + profile);
    stored = readprofile(f);
  }
  const std::string name = profile.substr(0, profile.size() - 4);
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "CONFIRMING PASSWORD", "beep", 800);
  if (!stored.matches(PasswordEdit.Text)) {
    accessdenied();
    return false;
  }
  loadplayer(name);
  files::TextWriter last(lastfile);
  last.writeline(name);
  last.writeint(creditsorder == 0 ? 1 : 0);
  last.commit();
  grantlogin(name);
  return true;
}

void TForm1::creatorlogin(int account) {
  const std::string& name = creators.account[account].name;
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "WELCOME CREATOR", "beep", 800);
  loginstatus(rows[2], cp1250upper(name), "beep", 800);
  writeplayerfiles(name, 8000000, 1);
  loadplayer(name);
  creatorloggedin = 1;
  grantlogin(name);
}

void TForm1::newprofile(const std::string& user) {
  loginstatus(rows[0], "CHECKING DATABASE", "beep", 800);
  loginstatus(rows[1], "CREATING PROFILE", "beep", 800);
  const std::string profile = profilefile(user);
  files::TextWriter w(profile);
  w.writeline(user);
  w.writeline(hashpassword(PasswordEdit.Text));
  w.create();  // an existing profile stops the path here
  try {
    writeplayerfiles(user, 12000, newplayereffectslevel);
    files::TextWriter last(lastfile);
    last.writeline(user);
    last.commit();
    loadplayer(user);
  } catch (const FileError&) {
    // A profile without its files would refuse the player at the next login.
    files::deletefile(profile);
    throw;
  }
  loginstatus(rows[2], "ENSIGN " + cp1250upper(user), "beep", 800);
  grantlogin(user);
}

// Reads what a granted login loads, before success is shown.
void TForm1::loadplayer(const std::string& user) {
  files::TextReader f(playerfile(user, "prestige.dat"));
  readprestige(f);
  files::TextReader s(playerfile(user, "settings.dat"));
  readsettings(s);
}

void TForm1::grantlogin(const std::string& user) {
  loginstatus(rows[3], "ACCESS GRANTED", "confirm", 2000);
  playername = user;
  loginsound("confirm");
  ImageListLogin.clear();
  menustate = 3;
}
