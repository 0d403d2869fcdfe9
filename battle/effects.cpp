#include "app/form.h"

// Not built yet: hit flashes, leak trails, beam-sound stops and destruction.
void TForm1::hitflashes() {}
void TForm1::damagetrails() {}
void TForm1::beamsoundstops() {}
void TForm1::destruction() {}
