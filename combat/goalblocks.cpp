#include "app/form.h"

// Not built yet: the goals' command blocks.
void TForm1::onfinish(int32_t) {}
