#pragma once
// The one error type of the game's files: a missing or unreadable file, a
// failed write or a bad number. It ends the running step where it happened.
#include <stdexcept>
#include <string>

struct FileError : std::runtime_error {
  std::string file;  // as the game built it, empty when no file applies; the message shows it with '/'
  int line = 0;      // 1-based line of the file, 0 when no line applies
  std::string reason;
  FileError(std::string file, int line, std::string reason);
};

// Shows an error to the player: a message box, or standard error when headless.
void reporterror(const std::exception& e);
