#include "app/form.h"

// Not built yet: fighter launch.
void TForm1::launchfighters(Tlod&, int32_t) {}
