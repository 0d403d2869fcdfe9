/*
 * Reads profile files and makes and checks password hashes with libsodium. readprofile tells the
 * two forms apart by their content and fills a ProfilePassword, whose matches then either compares
 * decoded text or goes through verifypassword. Each function that calls the hashing library first
 * runs needsodium, directly or through passwordhashallowed.
 */
#include "frontend/profiles.h"

#include <sodium.h>

#include <charconv>
#include <vector>

#include "platform/fileerror.h"
#include "platform/files.h"
#include "platform/gamemath.h"

namespace {

constexpr int32_t codescale = 13, codeoffset = 5071;

// Blanks around the number and one leading minus pass, so " -12 " is an integer while "-" and "+5"
// are not. The size is not tested here; readprofile leaves that to from_chars.
bool isinteger(const std::string& line) {
  size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  if (line[i] == '-') ++i;
  size_t digits = 0;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i, ++digits;
  return digits > 0 && line.find_first_not_of(' ', i) == std::string::npos;
}

// sodium_init may be called repeatedly: it returns 1 once the library is ready, and only a
// negative result is a failure.
void needsodium() {
  if (sodium_init() < 0) throw FileError("", 0, "the password library cannot start");
}

}  // namespace

// Code 65 becomes 65 * 13 + 5071 = 5916, and passwordchar gets back (5916 - 5071) / 13 = 65.
int32_t passwordcode(uint8_t c) { return c * codescale + codeoffset; }

uint8_t passwordchar(int32_t code) {
  return static_cast<uint8_t>(Round((static_cast<double>(code) - codeoffset) / codescale) & 255);
}

std::string hashpassword(const std::string& password) {
  needsodium();
  char out[crypto_pwhash_STRBYTES];
  // The interactive limits keep a login quick.
  if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    throw FileError("", 0, "out of memory for the password hash");
  return out;
}

bool passwordhashallowed(const std::string& hash) {
  needsodium();
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  // Checking costs what the line's own parameters ask: a line edited by hand
  // could ask for gigabytes or hours. The game writes only these.
  return crypto_pwhash_str_needs_rehash(hash.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                        crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0;
}

bool verifypassword(const std::string& hash, const std::string& password) {
  if (!passwordhashallowed(hash)) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

ProfilePassword readprofile(files::TextReader& file) {
  file.readline();
  std::vector<std::string> lines;
  while (!file.eof()) {
    lines.push_back(file.readline());
    // Tested inside the loop, so an overlong file is given up at its 30th password line instead of
    // being read whole.
    if (static_cast<int>(lines.size()) > passwordcodesmax)
      throw FileError(file.filename(), file.linenumber(), "more password lines than a password holds");
  }
  ProfilePassword p;
  if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return p;
  // A form A password of one character is also a single line, so the content decides: "5916" is a
  // code, anything that is no integer is a hash.
  if (lines.size() == 1 && !isinteger(lines[0])) {
    p.hashed = true;
    p.hash = lines[0];
    return p;
  }
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    int32_t code = 0;
    size_t from = line.find_first_not_of(' ');
    bool ok = isinteger(line) &&
              std::from_chars(line.data() + from, line.data() + line.size(), code).ec == std::errc();
    if (!ok) throw FileError(file.filename(), static_cast<int>(k) + 2, "not a password code");
    p.password += static_cast<char>(passwordchar(code));
  }
  return p;
}

std::string profilefile(const std::string& user) { return "\\data\\profiles\\" + user + ".dat"; }
