#include "app/form.h"
#include "combat/ai.h"

// Not built yet: the AI's manoeuvre states.
void TForm1::aimanoeuvre(Tlod&, AiCall&) {}
