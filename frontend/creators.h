#pragma once
// The two creator accounts' user names. A placeholder list until the login
// reads them from its settings; compared without regard to case.
#include <string>

inline const char* const placeholdercreatornames[2] = {"creator", "tester"};

// True when the user name is one of the creator accounts'.
bool iscreatorname(const std::string& user);
