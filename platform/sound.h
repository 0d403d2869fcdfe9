#pragma once
// The sound list: named sounds played by name, with a volume in hundredths
// of a decibel. With the dummy audio driver it all works and plays nothing.
#include <string>

// Appends a sound read from a WAV file (relative to the program's folder).
// maxplaying 0 means no limit. Throws FileError when the file cannot be read.
int soundadd(const std::string& name, const std::string& relativefile, bool looped, int maxplaying);
int soundcount();
void soundclear();
int soundfind(const std::string& name);  // without regard to case; -1 when absent
void soundvolume(int item, int v);       // 0 full, negative quieter
int soundvolumeof(int item);             // as last set; 0 when never set or absent
void soundplay(int item);
void soundstop(int item);
int soundplaying(int item);  // copies playing now
int soundlevel(int item);    // the mixer level it plays at, 0..128; -1 when absent
// Whether a device plays the sounds; without one they are timed silently.
bool soundavailable();
// Clears the list and closes the device; the next sound opens it again.
void soundclose();
// As soundclose, and forgets that a missing device was reported: the next
// run of the program in the same process (the end of a run calls it) reports
// it again.
void soundreset();
