#pragma once
// Files of the game. Paths are written as the program's folder plus a relative
// path with '\' or '/' separators (doubled ones too); every folder and file
// name is found without regard to letter case.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The program's folder: the executable's folder, or what a test sets.
const std::filesystem::path& programfolder();
void setprogramfolder(const std::filesystem::path& folder);

// Resolves a path relative to the program's folder. A component that exists in
// another letter case resolves to that entry; missing ones keep their spelling.
std::filesystem::path resolve(const std::string& relative);

// True for a plain file name from outside input: no folder separator, no drive
// colon, not "." or "..", no control character, not empty.
bool isplainname(const std::string& name);

bool fileexists(const std::string& relative);
// Deletes a file; a missing file is no error. True when something was deleted.
bool deletefile(const std::string& relative);
// Case-insensitive file-name comparison: <0, 0 or >0.
int comparefilenames(const std::string& a, const std::string& b);

struct DirEntry {
  std::string name;
  uint64_t size = 0;
};
// Regular files of a folder whose names match a pattern such as "*.dat"
// (case-insensitive, '*' and '?'), ordered by name. A missing folder gives none.
std::vector<DirEntry> dirscan(const std::string& relativefolder, const std::string& pattern);

// The way a person writes a relative path on this system: '/' between the
// folders, no leading or doubled separators ("data/game/Aldemar/Halvenor.dat").
std::string shownpath(const std::string& relative);

// A file's bytes, whole; FileError when it cannot be opened or read.
std::string readfile(const std::string& relative);

// Reads a text file line by line, as the game's data files are read.
class TextReader {
 public:
  explicit TextReader(const std::string& relative);  // throws FileError
  // The same from bytes in memory; errors name the given name.
  TextReader(const std::string& name, std::string_view bytes);
  // The next line without its line break; past the end an empty line.
  std::string readline();
  // An int line: leading blanks skipped, the rest of the line ignored.
  // Past the end 0; not a number raises FileError.
  int readint();
  uint8_t readbyte() { return static_cast<uint8_t>(readint()); }
  bool readbool() { return (readint() & 255) == 1; }
  double readreal();
  bool eof() const { return pos_ >= lines_.size(); }
  int linenumber() const { return static_cast<int>(pos_); }  // of the last line read
  const std::string& filename() const { return name_; }

 private:
  void split(std::string_view bytes);
  std::string name_;
  std::vector<std::string> lines_;
  size_t pos_ = 0;
};

// Replaces a file atomically: the bytes go to a temporary file beside it, reach
// the disk, are renamed over the target, and the folder is synced. Any failed
// step throws FileError naming `name`; before the rename the old file stays whole.
// A write that succeeds removes what killed writes of the same file left.
void replacefile(const std::filesystem::path& target, std::string_view bytes, const std::string& name);
// Creates a file that does not exist yet in any letter case, whole or not at
// all; an existing one stays untouched and throws FileError, as any fault does.
void createfile(const std::string& relative, std::string_view bytes);
// True for the name of such a temporary file; folder scans never list them.
bool istempname(const std::string& name);
// Removes the temporary files that writes killed midway left in a folder (not
// those of a writer still running). Returns how many went.
int removestaletemps(const std::string& relativefolder);

// Writes a text file with CR LF line ends, atomically (see replacefile):
// without commit() nothing is replaced.
class TextWriter {
 public:
  explicit TextWriter(const std::string& relative);
  void writeline(const std::string& line);
  void writeint(long long v) { writeline(std::to_string(v)); }
  void commit();  // throws FileError
  void create();  // as createfile: only where no file is yet

 private:
  std::string name_;
  std::string text_;
};

// Writes bytes as they are, replaced as atomically as TextWriter does it. The
// path is taken as given, not resolved in the program's folder: for files the
// user names, such as the battle runner's output. Throws FileError.
void writebinaryfile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace files
