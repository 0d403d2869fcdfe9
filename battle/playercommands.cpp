#include "app/form.h"
#include "platform/input.h"

// Not built yet: the battle keys. The poll comes first, so the loop's Enter and
// Q see this tick's keys.
void TForm1::playercommands(Tlod&) { input::inputupdate(); }
