#include "app/form.h"

// Not built yet: automatic re-targeting.
void TForm1::retargeting() {}
