#include "app/form.h"
#include "combat/messagelog.h"

// Not built yet: the crew's reports and the drawing of the log.
void TForm1::bridgereports(Tlod&) {}
