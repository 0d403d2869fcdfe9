#pragma once
// The beam sound of a faction code 1..6, or nullptr. The sounds are not looped:
// a beam starts its sound and the end-of-tick pass stops it once no beam of
// that faction fires.
const char* beamsound(int race);
