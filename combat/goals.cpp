#include <string>

#include "app/form.h"

std::string goalfilename(int n) { return "data\\scenarios\\mission\\goal" + std::to_string(n) + ".dat"; }

// Not built yet: mission goals.
void TForm1::checkgoal(Tlod&) {}
void TForm1::dalsigoal() {}
