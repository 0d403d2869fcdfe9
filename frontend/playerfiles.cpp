#include "frontend/playerfiles.h"

#include "app/fileformats.h"
#include "app/form.h"
#include "platform/fileerror.h"
#include "platform/editbox.h"
#include "platform/files.h"

// 1000 gives 1000 * 7 + 2417 = 9417. The sum runs unsigned because signed overflow is undefined in
// C++. With other constants, prestige already stored would fail its check and read as 0.
int32_t checkvalue(int32_t value) {
  // Wraps like the 32-bit arithmetic it is stored in.
  return static_cast<int32_t>(static_cast<uint32_t>(value) * 7u + 2417u);
}

std::string playerfile(const std::string& user, const char* file) {
  // An empty name is no user, and the bare "settings.dat" it would name is nobody's.
  if (user.empty()) throw FileError(std::string("data\\settings\\") + file, 0, "no user is logged in");
  // User "player1" and "stats.dat" give "player1stats.dat", with nothing between the two parts.
  std::string name = user + file;
  if (!files::isplainname(name) || user.find_first_of("/\\:") != std::string::npos)
    throw FileError("data\\settings\\" + name, 0, "not a valid user name");
  return "data\\settings\\" + name;
}

void writeprestigefile(const std::string& path, int32_t value, int32_t line3, int32_t line4) {
  files::TextWriter w(path);
  w.writeint(value);
  w.writeint(checkvalue(value));
  w.writeint(line3);
  w.writeint(line4);
  w.commit();
}

// Without a logged-in player (the headless runner) there are no files: the
// values stay as they are.
const char* const careersharetitles[5] = {
    nullptr, "Celkova uspesnost uhybnych manevru : ", "Celkova uspesnost strelby torpedy : ",
    "Celkova uspesnost strelby pulznimi zbranemi : ", "Celkova uspesnost vyuziti stitu : "};

// A sum of 250 over 3 battles gives 83.33, shown as "83%". The zero test also keeps the division
// from a zero count.
std::string careershare(const PlayerState& p, int k) {
  if (p.statcount[k] == 0) return {};
  return std::to_string(Round(double(p.statsum[k]) / p.statcount[k])) + "%";
}

void TForm1::readprestigetemp() {
  if (playername.empty()) return;
  files::TextReader f(playerfile(playername, "prestigetemp.dat"), fileformat::playerfile);
  readprestigetemp(f);
}

void TForm1::readprestigetemp(files::TextReader& f) {
  // As the login's read: every line before any is taken.
  const int32_t value = f.readint(), check = f.readint(), rating = f.readint(), ratingcheck = f.readint();
  // A failed check makes prestige 0, but prestigecheck still takes the stored line. Unlike
  // readprestige, this leaves rankprestige alone.
  prestige = checkedprestige(value, check);
  prestigecheck = check;
  enemyrating = rating;
  enemyratingcheck = ratingcheck;
}

void TForm1::writeprestigetemp() {
  if (playername.empty()) return;
  prestigecheck = checkvalue(prestige);
  enemyratingcheck = checkvalue(enemyrating);
  writeprestigefile(playerfile(playername, "prestigetemp.dat"), prestige, enemyrating, enemyratingcheck);
}

void TForm1::readprestige(files::TextReader& f) {
  // All three lines before any is taken: a bad line must not leave an
  // unchecked prestige behind.
  const int32_t value = f.readint(), check = f.readint(), rating = f.readint();
  prestige = checkedprestige(value, check);
  prestigecheck = check;
  enemyrating = rating;
  rankprestige = prestige;
}

void TForm1::rereadprestige() {
  if (playername.empty()) return;
  files::TextReader f(playerfile(playername, "prestige.dat"), fileformat::playerfile);
  readprestige(f);
}

void TForm1::readrankprestige() {
  if (playername.empty()) return;
  files::TextReader f(playerfile(playername, "prestige.dat"), fileformat::playerfile);
  int32_t value = f.readint();
  rankprestige = f.readint() == checkvalue(value) ? value : 0;
}

void TForm1::readsettings() {
  if (playername.empty()) return;
  files::TextReader f(playerfile(playername, "settings.dat"), fileformat::playerfile);
  readsettings(f);
}

void TForm1::readsettings(files::TextReader& f) {
  soundslevel = f.readbyte();
  effectslevel = f.readbyte();
}

void TForm1::writesettings() {
  files::TextWriter w(playerfile(playername, "settings.dat"));
  w.writeint(soundslevel);
  w.writeint(effectslevel);
  w.commit();
}

void TForm1::readstats() {
  if (playername.empty()) return;
  files::TextReader f(playerfile(playername, "stats.dat"), fileformat::playerfile);
  readstats(f);
}

void TForm1::readstats(files::TextReader& f) {
  for (int k = 1; k <= 4; ++k) {
    statsum[k] = f.readint();
    statcount[k] = f.readint();
  }
  statwon = f.readint();
  statlost = f.readint();
  statretreats = f.readint();
  statdestroyed = f.readint();
  statlostships = f.readint();
}

void TForm1::writestats() {
  files::TextWriter w(playerfile(playername, "stats.dat"));
  for (int k = 1; k <= 4; ++k) {
    w.writeint(statsum[k]);
    w.writeint(statcount[k]);
  }
  for (int32_t v : {statwon, statlost, statretreats, statdestroyed, statlostships}) w.writeint(v);
  w.commit();
}

void TForm1::readlastuser(files::TextReader& f) {
  std::string user = f.readline();
  const uint8_t order = f.readbyte();
  // Only a name the login would take: the box must not offer a path.
  UserEdit.Text = files::isplainname(user) ? user : std::string();
  creditsorder = order;
}
