/*
 * Turns the game's path strings into paths on the disk, and reads and writes files whole. Names
 * the game builds go through resolve(), while replacefile() and writebinaryfile() take a path that
 * is ready to use. Reading loads the complete file and checks its limits before a line is cut from
 * memory; text to be written gathers in memory until commit() or create(). Both ways of writing
 * share one order: a synced temporary file, a rename or link, a sync of the folder, the removal of
 * stale leftovers, then the hook. The program's folder and the two hooks are process-wide state.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <system_error>

#include "platform/cp1250.h"
#include "platform/fileerror.h"

namespace fs = std::filesystem;

namespace files {
namespace {

// The lambda runs once, on the first call, so the link to the executable is read a single time.
// When it cannot be read, the current folder stands in. The reference returned is to the stored
// path itself, which lets setprogramfolder() assign over it.
fs::path& folderstore() {
  static fs::path folder = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
  }();
  return folder;
}

// The unsigned parameter matters: a plain char above 0x7f may be negative, and converting it here
// gives the code page's byte value.
unsigned char lower(unsigned char c) { return cp1250lower(c); }

// The size test comes first, so an empty text from gamename() can never match a path component,
// which is never empty.
bool sameletters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

// Matches the whole name, not a part of it. At a '*' it tries the rest of the pattern at each
// later position, the end included, so "*.dat" fits "a.dat" once the star has taken "a", and a
// star may also take nothing.
bool matchpattern(const char* p, const char* s) {
  for (; *p; ++p, ++s) {
    if (*p == '*') {
      for (const char* t = s;; ++t) {
        if (matchpattern(p + 1, t)) return true;
        if (!*t) return false;
      }
    }
    if (!*s) return false;
    if (*p != '?' && lower(*p) != lower(*s)) return false;
  }
  return *s == 0;
}

// Empty pieces are dropped, so leading, trailing and doubled separators vanish: "data\\game/"
// gives "data" and "game". An empty path gives no parts, which makes resolve() return the
// program's folder itself.
std::vector<std::string> components(const std::string& relative) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : relative) {
    if (c == '\\' || c == '/') {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace

const fs::path& programfolder() { return folderstore(); }
void setprogramfolder(const fs::path& folder) { folderstore() = folder; }

// Walks down one component at a time, because each folder's real spelling must be known before its
// entries can be searched. The exact spelling is tried first; the folder is scanned only when that
// fails.
fs::path resolve(const std::string& relative) {
  fs::path p = programfolder();
  bool exists = true;
  for (const std::string& part : components(relative)) {
    if (part == ".") continue;
    if (part == "..") {
      p = p.parent_path();
      continue;
    }
    fs::path next = p / cp1250toutf8(part);
    std::error_code ec;
    if (exists && !fs::exists(next, ec)) {
      // Stays false when the scan finds nothing. The components after it are then appended as
      // spelled, without scanning folders below a missing one, which is how a path for a new file
      // comes out.
      exists = false;
      for (const auto& entry : fs::directory_iterator(p, ec)) {
        if (sameletters(gamename(entry.path()), part)) {
          next = entry.path();
          exists = true;
          break;
        }
      }
    }
    p = next;
  }
  return p;
}

// The conversion there and back is the test: a name that does not return to the same bytes holds
// something the code page lacks, and gives an empty text. Callers treat empty as no match.
std::string gamename(const fs::path& ondisk) {
  std::string name = ondisk.filename().string();
  if (!isutf8(name)) return name;
  std::string text = utf8tocp1250(name);
  return cp1250toutf8(text) == name ? text : std::string();
}

// The loop variable is unsigned so that accented letters, bytes above 0x7f, are not taken for
// negative values below 0x20 and refused.
bool isplainname(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) return false;
  return true;
}

bool fileexists(const std::string& relative) {
  std::error_code ec;
  return fs::is_regular_file(resolve(relative), ec);
}

bool deletefile(const std::string& relative) {
  std::error_code ec;
  return fs::remove(resolve(relative), ec);
}

// The first differing letter decides, by its lower-case byte value; if one name is the start of
// the other, the shorter comes first, so "ab" sorts before "ABC".
int comparefilenames(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    int d = int(lower(a[i])) - int(lower(b[i]));
    if (d) return d;
  }
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::vector<DirEntry> dirscan(const std::string& relativefolder, const std::string& pattern) {
  std::vector<DirEntry> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(resolve(relativefolder), ec)) {
    std::error_code e2;
    if (!entry.is_regular_file(e2)) continue;
    std::string name = gamename(entry.path());
    // The pattern is matched against the game's text of the name, not the UTF-8 on the disk, so
    // '?' stands for one letter even where that letter takes two bytes there.
    if (name.empty() || istempname(name) || !matchpattern(pattern.c_str(), name.c_str())) continue;
    out.push_back({name, static_cast<uint64_t>(entry.file_size(e2))});
  }
  // Plain byte order, unlike comparefilenames(): "B.dat" comes before "a.dat". It makes the result
  // independent of the order the disk gives.
  std::sort(out.begin(), out.end(), [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  return out;
}

std::string shownpath(const std::string& relative) {
  // A path the user gave as absolute stays absolute.
  std::string out = !relative.empty() && relative[0] == '/' ? "/" : "";
  bool first = true;
  for (const std::string& part : components(relative)) {
    out += (first ? "" : "/") + part;
    first = false;
  }
  return out;
}

namespace {

FileError toolarge(const std::string& name, uint64_t maxbytes) {
  return FileError(name, 0, "larger than a file of its kind may be (" + std::to_string(maxbytes) + " bytes)");
}

}  // namespace

std::string readfile(const std::string& relative, uint64_t maxbytes) {
  const fs::path path = resolve(relative);
  std::error_code ec;
  // Opening at the end lets tellg() give the size, so the limit is tested before memory is
  // reserved.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // On Linux a folder can be opened for reading like a file, so the stream's state alone does not
  // rule one out.
  if (!in || fs::is_directory(path, ec)) throw FileError(relative, 0, "cannot open the file");
  const std::streamoff size = in.tellg();
  if (size < 0) throw FileError(relative, 0, "cannot read the file");
  if (static_cast<uint64_t>(size) > maxbytes) throw toolarge(relative, maxbytes);
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) throw FileError(relative, 0, "cannot read the file");
  return bytes;
}

// The byte limit allows two bytes of line break per line: 10 lines of 20 characters may take 220
// bytes. It bounds the load, and check() then tests the lines themselves.
TextReader::TextReader(const std::string& relative, const TextLimits& limits)
    : name_(relative), bytes_(readfile(relative, limits.bytes())) {
  check(limits);
}

TextReader::TextReader(const std::string& name, std::string_view bytes, const TextLimits& limits) : name_(name) {
  // Tested on the view, before the bytes are copied.
  if (bytes.size() > limits.bytes()) throw toolarge(name, limits.bytes());
  bytes_ = bytes;
  check(limits);
}

// Lines end at LF, a CR before it dropped; a last line without one counts.
// The length of the line at `at`; `next` becomes where the next one begins.
size_t TextReader::line(size_t at, size_t& next) const {
  size_t end = bytes_.find('\n', at);
  if (end == std::string::npos) end = bytes_.size();
  // Without a final LF this is one past the end of the bytes, which is why eof() compares with >=
  // and not ==. For "ab\r\n" the end is 3, the next line begins at 4 and the length is 2.
  next = end + 1;
  return end - at - (end > at && bytes_[end - 1] == '\r');
}

void TextReader::check(const TextLimits& limits) const {
  uint64_t n = 0;
  for (size_t at = 0; at < bytes_.size(); ++n) {
    if (n == limits.lines)
      throw FileError(name_, static_cast<int>(n) + 1,
                      "more lines than a file of its kind holds (" + std::to_string(limits.lines) + ")");
    if (line(at, at) > limits.linelength)
      throw FileError(name_, static_cast<int>(n) + 1,
                      "a longer line than a file of its kind holds (" + std::to_string(limits.linelength) +
                          " characters)");
  }
}

std::string TextReader::readline() {
  // Counts calls, also those past the end, so linenumber() goes on rising after the last line.
  ++pos_;
  if (at_ >= bytes_.size()) return std::string();
  const size_t from = at_;
  return bytes_.substr(from, line(from, at_));
}

int TextReader::readint() {
  // Asked before readline(), which moves the position: after the last line has been taken eof() is
  // true, though that line still holds a value.
  bool past = eof();
  std::string line = readline();
  if (past) return 0;
  const char* b = line.data();
  const char* e = b + line.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  if (b < e && *b == '+') ++b;
  long long v = 0;
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec == std::errc::result_out_of_range) {
    throw FileError(name_, linenumber(), "number out of range: \"" + line + "\"");
  }
  if (ec != std::errc() || ptr == b) {
    throw FileError(name_, linenumber(), "not a number: \"" + line + "\"");
  }
  // Keeps the low 32 bits, so 4294967295 reads as -1. Only a number too large for 64 bits is
  // reported as out of range.
  return static_cast<int>(static_cast<uint32_t>(v));
}

double TextReader::readreal() {
  bool past = eof();
  std::string line = readline();
  if (past) return 0.0;
  const char* b = line.data();
  const char* e = b + line.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  // from_chars accepts no plus sign, so one is skipped here. Before a minus it is left standing,
  // which makes "+-5" fail as not a number.
  if (b < e && *b == '+' && b + 1 < e && b[1] != '-') ++b;
  double v = 0;
  auto [ptr, ec] = std::from_chars(b, e, v, std::chars_format::general);
  // A real takes its whole line: "1,5" is not 1, and infinities are no values.
  while (ptr < e && (*ptr == ' ' || *ptr == '\t')) ++ptr;
  if (ec != std::errc() || ptr == b || ptr != e || !std::isfinite(v)) {
    throw FileError(name_, linenumber(), "not a number: \"" + line + "\"");
  }
  return v;
}

namespace {

// Temporary files of atomic writes are named "<target>.vfwrite-<pid>-<random>":
// the game knows its own, and whether the writer still runs; nobody can plant
// a file at a name not yet drawn. Older versions left "<target>.vfwrite-<pid>".
const char tempmark[] = ".vfwrite-";

// The pid of a temporary file's name, or 0 when it is none.
long temppid(const std::string& name) {
  // The last mark in the name counts, and one at the very start is no temporary name since no
  // target precedes it. "a.dat.vfwrite-12-0f" gives 12; "a.dat.vfwrite-12x" and
  // "a.dat.vfwrite-12-" give 0.
  size_t at = name.rfind(tempmark);
  if (at == std::string::npos || at == 0) return 0;
  const char* b = name.data() + at + sizeof tempmark - 1;
  const char* e = name.data() + name.size();
  long pid = 0;
  auto [ptr, ec] = std::from_chars(b, e, pid);
  if (ec != std::errc() || ptr == b || pid <= 0) return 0;
  if (ptr == e) return pid;
  if (*ptr != '-' || ptr + 1 == e) return 0;
  for (const char* c = ptr + 1; c < e; ++c)
    if (!std::isxdigit(static_cast<unsigned char>(*c))) return 0;
  return pid;
}

// Kept inside a function so that it is constructed at its first use, whatever the order in which
// other statics start.
std::function<void(const fs::path&)>& writtenhook() {
  static std::function<void(const fs::path&)> hook;
  return hook;
}

std::function<std::string()>& tempnamehook() {
  static std::function<std::string()> hook;
  return hook;
}

std::string randomsuffix() {
  if (auto& hook = tempnamehook()) {
    std::string suffix = hook();
    hook = nullptr;  // one name only: a retry draws a real one
    return suffix;
  }
  unsigned char bytes[8] = {};
  // getrandom() may be interrupted or deliver fewer bytes than asked, so the loop goes on until
  // all 8 are there. They become 16 hex digits, the form temppid() accepts.
  for (size_t got = 0; got < sizeof bytes;) {
    ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw FileError("", 0, "no random numbers for a temporary file's name");
    got += static_cast<size_t>(n);
  }
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

// write() may take only part of the bytes; the view shrinks by what went out and the rest is tried
// again. Empty input succeeds without a call.
bool writeall(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool syncfolder(const fs::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  // close() stands first so that the descriptor is released even when the sync failed.
  return ::close(fd) == 0 && ok;
}

}  // namespace

bool istempname(const std::string& name) { return temppid(name) != 0; }

namespace {

// The bytes in a temporary file beside the target, on the disk, so a crash
// leaves the old file or the new one, never a torn one.
fs::path writetemp(const fs::path& target, std::string_view bytes, const std::string& name) {
  fs::path temp;
  int fd = -1;
  // A new file of our own, never one that stands there already or a link.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = target;
    // Built on the target's full path, so the file lies in the same folder: rename() and link()
    // cannot cross file systems.
    temp += tempmark + std::to_string(::getpid()) + "-" + randomsuffix();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Only a name already taken is worth another draw; other errors, such as a missing folder,
    // would just repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw FileError(name, 0, "cannot write the file");
  bool ok = writeall(fd, bytes) && ::fsync(fd) == 0;
  // Again close() comes before the earlier result, so the descriptor never stays open after a
  // failed write.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    throw FileError(name, 0, "cannot write the file");
  }
  return temp;
}

// The temporary files of a folder whose writers are gone; of one target
// only, when it is named.
int removestale(const fs::path& folder, const std::string& target) {
  // Signal 0 is never delivered; kill() then only tells whether the process exists, and EPERM
  // means that it does but belongs to another user. An empty target selects the leftovers of all
  // files in the folder.
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
    std::string name = entry.path().filename().string();
    long pid = temppid(name);
    if (!pid || (!target.empty() && name.compare(0, target.size() + sizeof tempmark - 1, target + tempmark) != 0))
      continue;
    // A writer that still runs keeps its file; one of our own pid is from an
    // earlier process.
    bool running = pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    std::error_code e2;
    if (!running && entry.is_regular_file(e2) && fs::remove(entry.path(), e2)) ++removed;
  }
  return removed;
}

// A write killed midway cannot clean up after itself: the next write of the
// same file does, so leftovers never pile up between starts of the game.
void removestaleof(const fs::path& target) { removestale(target.parent_path(), target.filename().string()); }

}  // namespace

void replacefile(const fs::path& target, std::string_view bytes, const std::string& name) {
  fs::path temp = writetemp(target, bytes, name);
  // rename() swaps the name in one step, so a reader opening the target finds either the old bytes
  // or the new ones.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    throw FileError(name, 0, "cannot write the file");
  }
  // The rename itself lasts only once its folder is on the disk.
  if (!syncfolder(target.parent_path())) throw FileError(name, 0, "cannot write the file");
  // Must follow the rename: removestale() takes files with our own pid for leftovers and would
  // delete the temporary file still waiting to be renamed.
  removestaleof(target);
  if (auto& hook = writtenhook()) hook(target);
}

int removestaletemps(const std::string& relativefolder) { return removestale(resolve(relativefolder), ""); }

TextWriter::TextWriter(const std::string& relative) : name_(relative) {}

void TextWriter::writeline(const std::string& line) {
  text_ += line;
  text_ += "\r\n";
}

void createfile(const std::string& relative, std::string_view bytes) {
  fs::path target = resolve(relative);
  std::error_code ec;
  // resolve() has already found an entry in another letter case, so "SAVE.DAT" blocks "save.dat".
  // symlink_status() looks at a link itself, so one that points nowhere counts as existing too.
  if (fs::exists(fs::symlink_status(target, ec))) throw FileError(relative, 0, "the file exists already");
  fs::path temp = writetemp(target, bytes, relative);
  // A link, unlike a rename, never replaces a file that appeared meanwhile.
  int linked = ::link(temp.c_str(), target.c_str());
  // Saved at once, because the unlink() that follows may change errno. After a successful link()
  // the file has two names, and removing the temporary one leaves the target.
  int error = errno;
  ::unlink(temp.c_str());
  if (linked != 0) throw FileError(relative, 0, error == EEXIST ? "the file exists already" : "cannot write the file");
  if (!syncfolder(target.parent_path())) throw FileError(relative, 0, "cannot write the file");
  removestaleof(target);
  if (auto& hook = writtenhook()) hook(target);
}

void setwrittenhook(std::function<void(const fs::path&)> hook) { writtenhook() = std::move(hook); }
void settempnamehook(std::function<std::string()> hook) { tempnamehook() = std::move(hook); }

// The path is resolved now, not at construction, so a change of the program's folder in between
// counts. The text is kept afterwards: more lines and a second commit() write everything again.
void TextWriter::commit() { replacefile(resolve(name_), text_, name_); }

void TextWriter::create() { createfile(name_, text_); }

// The path serves as the name in errors too, since no game path exists for it.
void writebinaryfile(const fs::path& path, std::string_view bytes) { replacefile(path, bytes, path.string()); }

}  // namespace files
