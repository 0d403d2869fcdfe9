#include "app/form.h"

// Not built yet: the target brackets.
void TForm1::zamerovaciukazatel() {}
