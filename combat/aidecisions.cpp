#include "app/form.h"
#include "combat/ai.h"

// Not built yet: the AI's decisions.
void TForm1::aidecisions(Tlod&, AiCall&) {}
