#include "battle/mapobjects.h"

#include "app/form.h"

// Not built yet: placing, loading and freeing the map objects.
void TForm1::nactimlhoviny() {}
void TForm1::serad_a_nactimlhoviny() {}
void TForm1::smazmlhoviny() {}
