/*
 * Feeds the command language one current line at a time, with strict number parsing, and turns a
 * broken game limit into an exception or a report depending on the dialect.
 */
#include "battle/commandlanguage.h"

#include <charconv>
#include <utility>

CommandLines::CommandLines(files::TextReader& reader, std::string endline)
    : reader_(reader), endline_(std::move(endline)) {}

const std::string& CommandLines::next() {
  line_ = reader_.eof() ? endline_ : reader_.readline();
  return line_;
}

int32_t CommandLines::value() {
  if (reader_.eof()) throw FileError(filename(), linenumber(), "a number is missing at the end of the file");
  next();
  const char* b = line_.data();
  const char* e = b + line_.size();
  // from_chars takes a minus but no plus, so one leading plus is skipped: "+5" gives 5, while
  // "+-5" and a lone "+" are left as they are and rejected.
  if (b < e && *b == '+' && b + 1 < e && b[1] != '-') ++b;
  int32_t v = 0;
  auto [ptr, ec] = std::from_chars(b, e, v);
  if (ec == std::errc::result_out_of_range) throw fault("number out of range: \"" + line_ + "\"");
  if (ec != std::errc() || ptr != e || b == e) throw fault("not a number: \"" + line_ + "\"");
  return v;
}

FileError CommandLines::fault(const std::string& reason) const { return FileError(filename(), linenumber(), reason); }

bool CommandRun::refuse(const std::string& reason) const {
  FileError e = lines.fault(reason);
  if (form == CommandForm::script) throw e;
  reporterror(e);
  return false;
}
