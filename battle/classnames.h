#pragma once
// The ship classes that have rules of their own, compared with `classname`
// byte for byte. One place, so that a grep for a name finds every rule it has.
#include <string>

// Makes a temporal stasis field and is never held by one; its torpedoes pierce
// to the hull of every other class, and its shields always take torpedoes.
inline const char* const timeship = "Tesmarin class BB-TS";
// The other class with a stasis field.
inline const char* const stasisship = "Ysvandel class BB-TS";
// Fires and is fired at while cloaked.
inline const char* const cloakfirer = "Morthessk class BB-WS";
// Its warheads of type 1 (Nessonic torpedoes) pierce to the hull.
inline const char* const piercingflagship = "Endgame Sellamyr";
// No beams, no tractor beam; fires the energy bolt.
inline const char* const bioship = "Species Ulveth Bioship";
// Fires its beams in a colour of its own.
inline const char* const othranidestroyer = "Othrani Destroyer";
// Rams its target when badly hit.
inline const char* const ramfighter = "Fighter class DD-ES";
// The two that keep their heading when crippled.
inline bool neverspins(const std::string& classname) {
  return classname == "Quellox class BB-CC" || classname == "Tactical Quellox class BB-WS";
}
// Take a new target whenever their AI timer has run out, not only when the
// old one dies.
inline bool alwaysretargets(const std::string& classname) {
  return classname == "SB" || classname == "Quellox class BB-CC" || classname == "Tactical Quellox class BB-WS";
}
