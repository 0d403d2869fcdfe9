/*
 * Loads the two creator accounts and matches login names against them. readcreators throws at the
 * first bad line, so its caller gets both accounts or none.
 */
#include "frontend/creators.h"

#include "platform/cp1250.h"
#include "platform/fileerror.h"
#include "platform/files.h"

CreatorAccounts readcreators(files::TextReader& file) {
  CreatorAccounts c;
  for (CreatorAccount& a : c.account) {
    a.name = file.readline();
    if (!files::isplainname(a.name)) throw FileError(file.filename(), file.linenumber(), "not a user name");
    a.passwordhash = file.readline();
    if (a.passwordhash.empty()) throw FileError(file.filename(), file.linenumber(), "no password hash");
  }
  c.loaded = true;
  return c;
}

int creatorindex(const CreatorAccounts& creators, const std::string& user) {
  if (user.empty()) return -1;
  // If both accounts bear the same name, the first one wins.
  for (int k = 0; k < 2; ++k)
    if (!creators.account[k].name.empty() && cp1250upper(user) == cp1250upper(creators.account[k].name)) return k;
  return -1;
}
