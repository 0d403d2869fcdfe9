#include "app/form.h"

// Not built yet: the battle-file script.
void TForm1::runscript() {}
