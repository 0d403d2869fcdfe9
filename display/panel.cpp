#include "app/form.h"

// Not built yet: the interface panel.
void TForm1::vykreslipanel(Tlod&) {}
