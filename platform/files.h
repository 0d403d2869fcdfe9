#pragma once
// Files of the game. Paths are written as the program's folder plus a relative
// path with '\' or '/' separators (doubled ones too); every folder and file
// name is found without regard to letter case. The game's names are
// single-byte text; on the disk they are UTF-8, and an older single-byte name
// still opens.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

// The program's folder: the executable's folder, or what a test sets.
const std::filesystem::path& programfolder();
void setprogramfolder(const std::filesystem::path& folder);

// Resolves a path relative to the program's folder. A component that exists in
// another letter case resolves to that entry; missing ones get their UTF-8 spelling.
std::filesystem::path resolve(const std::string& relative);
// The game's text of a name on the disk: UTF-8 converted, an older
// single-byte name as it is. Empty for a UTF-8 name the game's text cannot hold.
std::string gamename(const std::filesystem::path& ondisk);

// True for a plain file name from outside input: no folder separator, no drive
// colon, not "." or "..", no control character, not empty.
bool isplainname(const std::string& name);

bool fileexists(const std::string& relative);
// Deletes a file; a missing file is no error. True when something was deleted.
bool deletefile(const std::string& relative);
// Case-insensitive file-name comparison, as paths resolve: <0, 0 or >0.
int comparefilenames(const std::string& a, const std::string& b);

struct DirEntry {
  std::string name;  // the game's text of it
  uint64_t size = 0;
};
// Regular files of a folder whose names match a pattern such as "*.dat"
// (case-insensitive, '*' and '?'), ordered by name. A missing folder gives none,
// and a name the game's text cannot hold is left out.
std::vector<DirEntry> dirscan(const std::string& relativefolder, const std::string& pattern);

// The way a person writes a relative path on this system: '/' between the
// folders, no leading or doubled separators ("data/game/Aldemar/Halvenor.dat").
std::string shownpath(const std::string& relative);

// A file's bytes, whole; FileError when it cannot be opened or read, or when
// it is larger than maxbytes (refused before it is read).
std::string readfile(const std::string& relative, uint64_t maxbytes = UINT64_MAX);

// What a text format allows: a file of more lines, or with a longer line, is
// refused before any line is taken, so a file made by hand costs no more
// memory than its own bytes.
struct TextLimits {
  uint64_t lines;
  uint64_t linelength;  // without the line break
  uint64_t bytes() const { return lines * (linelength + 2); }
};
inline constexpr TextLimits anytext{1u << 20, 1u << 16};

// Reads a text file line by line, as the game's data files are read.
class TextReader {
 public:
  explicit TextReader(const std::string& relative, const TextLimits& limits = anytext);  // throws FileError
  // The same from bytes in memory; errors name the given name.
  TextReader(const std::string& name, std::string_view bytes, const TextLimits& limits = anytext);
  // The next line without its line break; past the end an empty line.
  std::string readline();
  // An int line: leading blanks skipped, the rest of the line ignored.
  // Past the end 0; not a number raises FileError.
  int readint();
  uint8_t readbyte() { return static_cast<uint8_t>(readint()); }
  bool readbool() { return (readint() & 255) == 1; }
  double readreal();
  bool eof() const { return at_ >= bytes_.size(); }
  int linenumber() const { return static_cast<int>(pos_); }  // of the last line read
  const std::string& filename() const { return name_; }

 private:
  size_t line(size_t at, size_t& next) const;
  void check(const TextLimits& limits) const;
  std::string name_;
  std::string bytes_;  // lines are cut from them as they are read
  size_t at_ = 0;      // where the next line begins
  size_t pos_ = 0;
};

// Replaces a file atomically: the bytes go to a new temporary file beside it
// (of a name nobody can guess, never through a link), reach the disk, are
// renamed over the target, and the folder is synced. Any failed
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

// For tests: called after every write that reached the disk, with its target.
void setwrittenhook(std::function<void(const std::filesystem::path&)> hook);
// For tests: the random part of the next temporary file's name.
void settempnamehook(std::function<std::string()> hook);

// Writes bytes as they are, replaced as atomically as TextWriter does it. The
// path is taken as given, not resolved in the program's folder: for files the
// user names, such as the battle runner's output. Throws FileError.
void writebinaryfile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace files
