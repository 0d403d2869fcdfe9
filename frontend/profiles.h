#pragma once
// The profile files in data\profiles\: line 1 the user name, then the
// password. Old profiles hold one code line per character (form A); every new
// one holds a salted one-way hash on one line (form B).
#include <cstdint>
#include <string>

namespace files {
class TextReader;
}

// The code lines a profile may hold; the boxes admit 20 characters.
constexpr int passwordcodesmax = 29;

// Form A's reversible mapping of one character code.
int32_t passwordcode(uint8_t c);
uint8_t passwordchar(int32_t code);

// A form B line for the password; FileError when it cannot be made.
std::string hashpassword(const std::string& password);
// False for a line of other hashing costs than hashpassword's: it is refused unchecked.
bool passwordhashallowed(const std::string& hash);
bool verifypassword(const std::string& hash, const std::string& password);

// What a profile holds after its name line.
struct ProfilePassword {
  bool hashed = false;   // form B
  std::string password;  // form A, decoded; empty for an empty profile
  std::string hash;      // form B
  bool matches(const std::string& typed) const { return hashed ? verifypassword(hash, typed) : password == typed; }
};

// Reads a whole profile. A profile of more code lines than a password holds,
// or with a code line that is no number, raises FileError.
ProfilePassword readprofile(files::TextReader& file);

// The relative path of the profile of a user name (a plain file name).
std::string profilefile(const std::string& user);
