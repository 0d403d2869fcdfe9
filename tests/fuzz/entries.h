#pragma once
// The fuzz targets: each feeds its bytes to one of the game's readers of
// outside input, the way the game reaches it. A FileError is the reader's
// clean refusal; anything else that escapes, or a sanitizer report, is a fault.
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

struct TForm1;

namespace fuzz {

struct Target {
  const char* name;
  void (*run)(std::string_view bytes);  // throws FileError when the bytes are refused
};
const std::vector<Target>& targets();
const Target* find(std::string_view name);

// Makes `root` the program folder with a copy of the generated data folder in
// it (VOIDFRONT_FUZZ_DATA names another one to copy).
void preparefolder(const std::filesystem::path& root);

// Runs a target on bytes: true when the reader took them, false when it
// refused them with a FileError. Other exceptions pass through.
bool feed(const Target& target, std::string_view bytes);

// For the targets: a file of the program folder, written as given.
void writefile(const std::string& relative, std::string_view bytes);
// Runs every step, each refusal ending only its own step; then throws the
// first refusal, if any.
void steps(std::initializer_list<std::function<void()>> all);
// A form of the targets' own, outside any battle.
TForm1& form();

// The targets of each group, listed in entries.cpp.
extern const std::vector<Target> gamefiletargets, playerfiletargets, mediatargets, battletargets;

}  // namespace fuzz
