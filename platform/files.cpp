#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <system_error>

#include "platform/fileerror.h"

namespace fs = std::filesystem;

namespace files {
namespace {

fs::path& folderstore() {
  static fs::path folder = [] {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
  }();
  return folder;
}

unsigned char lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool sameletters(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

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

fs::path resolve(const std::string& relative) {
  fs::path p = programfolder();
  bool exists = true;
  for (const std::string& part : components(relative)) {
    if (part == ".") continue;
    if (part == "..") {
      p = p.parent_path();
      continue;
    }
    fs::path next = p / part;
    std::error_code ec;
    if (exists && !fs::exists(next, ec)) {
      exists = false;
      for (const auto& entry : fs::directory_iterator(p, ec)) {
        if (sameletters(entry.path().filename().string(), part)) {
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

bool isplainname(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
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
    std::string name = entry.path().filename().string();
    if (!matchpattern(pattern.c_str(), name.c_str())) continue;
    out.push_back({name, static_cast<uint64_t>(entry.file_size(e2))});
  }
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

TextReader::TextReader(const std::string& relative) : name_(relative) {
  std::ifstream in(resolve(relative), std::ios::binary);
  if (!in) throw FileError(relative, 0, "cannot open the file");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(relative, 0, "cannot read the file");
  split(bytes);
}

TextReader::TextReader(const std::string& name, std::string_view bytes) : name_(name) { split(bytes); }

// Lines end at LF, a CR before it dropped; a last line without one counts.
void TextReader::split(std::string_view bytes) {
  while (!bytes.empty()) {
    size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
}

std::string TextReader::readline() {
  if (pos_ >= lines_.size()) {
    ++pos_;
    return std::string();
  }
  return lines_[pos_++];
}

int TextReader::readint() {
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
  return static_cast<int>(static_cast<uint32_t>(v));
}

double TextReader::readreal() {
  bool past = eof();
  std::string line = readline();
  if (past) return 0.0;
  const char* b = line.data();
  const char* e = b + line.size();
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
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

TextWriter::TextWriter(const std::string& relative) : TextWriter(resolve(relative), relative) {}

TextWriter::TextWriter(const fs::path& target, const std::string& name) : name_(name) {
  target_ = target;
  temp_ = target_;
  temp_ += ".tmp" + std::to_string(::getpid());
  out_.open(temp_, std::ios::binary | std::ios::trunc);
  if (!out_) throw FileError(name_, 0, "cannot write the file");
}

TextWriter::~TextWriter() {
  if (!done_) {
    out_.close();
    std::error_code ec;
    fs::remove(temp_, ec);
  }
}

void TextWriter::writeline(const std::string& line) {
  out_ << line << "\r\n";
}

void TextWriter::commit() {
  out_.flush();
  bool ok = static_cast<bool>(out_);
  if (ok) {
    // Reach the disk before the rename, so a crash leaves old or new, never torn.
    FILE* f = std::fopen(temp_.c_str(), "rb+");
    if (f) {
      ok = ::fsync(fileno(f)) == 0;
      std::fclose(f);
    }
  }
  out_.close();
  std::error_code ec;
  if (ok) fs::rename(temp_, target_, ec);
  if (!ok || ec) {
    fs::remove(temp_, ec);
    done_ = true;
    throw FileError(name_, 0, "cannot write the file");
  }
  done_ = true;
}

void writebinaryfile(const fs::path& path, std::string_view bytes) {
  TextWriter w(path, path.string());
  w.out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  w.commit();
}

}  // namespace files
