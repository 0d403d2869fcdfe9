#include "app/form.h"

// Not built yet: the ship commands of the script and the command blocks.
void TForm1::shipcommands(CommandRun&) {}
void TForm1::addshipcommand(CommandRun&) {}
