#include "app/form.h"

// Not built yet: the quote screen.
void TForm1::randomquote() {}
