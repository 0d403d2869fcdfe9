// The ship AI of every computer ship and fighter, once per tick: the
// decisions first, then the manoeuvre of the state they leave. Later
// decisions in a call override earlier ones.
#include "combat/ai.h"

#include "app/form.h"

void TForm1::lodai(Tlod& ship, int32_t index) {
  AiCall call;
  call.index = index;
  aidecisions(ship, call);
  aimanoeuvre(ship, call);
}
