#include "app/form.h"

// Not built yet: the result screens and the mission exit.
void TForm1::resultscreens() {}
void TForm1::missionexit() {}
// Not built yet: the frame rate that a creator account sees during a battle.
void TForm1::creatorframerate() {}
