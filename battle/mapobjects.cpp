#include "battle/mapobjects.h"

#include "app/form.h"

// Frees the map objects' pictures; filled in with the map objects.
void TForm1::smazmlhoviny() {}
