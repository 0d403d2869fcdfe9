#pragma once
// The command language of battle-file scripts and of the goals' command
// blocks: one item per line, each line tested against a fixed chain of
// keywords. A command that reads value lines leaves the last one it read as
// the current line, and the tests after it compare that line.
#include <cstdint>
#include <string>

#include "platform/fileerror.h"
#include "platform/files.h"

// The lines of a script or goal file. Past the end of the file every read
// gives `endline` ("$" for a script, "ENDGOAL" for a goal file), so every
// loop of the language ends there.
class CommandLines {
 public:
  CommandLines(files::TextReader& reader, std::string endline);
  // Reads the next line; it becomes the current line.
  const std::string& next();
  const std::string& line() const { return line_; }
  // Reads the next line as a decimal integer filling the whole line (an
  // optional sign, then digits); anything else is a FileError naming the
  // file and the line.
  int32_t value();
  // An error about the line last read.
  FileError fault(const std::string& reason) const;
  const std::string& filename() const { return reader_.filename(); }
  int linenumber() const { return reader_.linenumber(); }

 private:
  files::TextReader& reader_;
  std::string endline_, line_;
};

// The two dialects: a script runs once at set-up (zoom 1, targets resolved at
// the end of the set-up); a command block runs mid-battle (positions divided
// by the zoom, targets set at once).
enum class CommandForm : uint8_t { script, goal };

// One run of a script or of a command block.
struct CommandRun {
  CommandLines& lines;
  CommandForm form;
  int ship;  // the current ship; a command block has none (0) until its first SHIP

  // A command that breaks a limit of the game: a script stops with the error,
  // so the battle does not start; a command block reports it and goes on.
  // Returns false so that the command can skip its effect.
  bool refuse(const std::string& reason) const;
};
