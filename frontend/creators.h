#pragma once
// The two creator accounts: user names and password hashes are settings, read
// from data\game\creators.dat. User names compare without regard to case.
#include <string>

namespace files {
class TextReader;
}

constexpr const char* creatorsfile = "\\data\\game\\creators.dat";

struct CreatorAccount {
  std::string name;          // empty: no such account
  std::string passwordhash;  // as a new profile stores its password
};

struct CreatorAccounts {
  bool loaded = false;
  CreatorAccount account[2];
};

// Four lines: account 1's name and hash, then account 2's. A name that is no
// plain file name, or a missing hash, raises FileError naming the line.
CreatorAccounts readcreators(files::TextReader& file);

// The account (0 or 1) whose name the user name is, else -1.
int creatorindex(const CreatorAccounts& creators, const std::string& user);
inline bool iscreatorname(const CreatorAccounts& creators, const std::string& user) {
  return creatorindex(creators, user) >= 0;
}
