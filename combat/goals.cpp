#include "app/form.h"

// Not built yet: mission goals.
void TForm1::checkgoal(Tlod&) {}
void TForm1::dalsigoal() {}
