/*
 * Collects the errors and warnings of a compilation and prints its verbose progress. A pass first
 * sets the current origin from a program or subroutine line; a message added later takes its place
 * from that origin, so the origin must be set before the message is added. Message text goes
 * through WrittenStatement, which turns the compiler's internal markers back into source form.
 */
#include "compiler/driver/state.h"

#include <string>

namespace kestrel {

CompilerState::CompilerState()
    : Version("0.1 22/12/2026"), StarLine(";" + std::string(80, '*')) {}

void AddError(CompilerState& s, const std::string& message) {
  const std::string place = OriginText(s, s.CurrentOrigin);
  // The count goes up first because the tables are numbered from 1; the place and the message
  // share that row.
  s.ErrorCount++;
  s.ErrorPlaces[s.ErrorCount] = place;
  // Only the message is translated, so a "~" in a file name stays as it is.
  s.ErrorMessages[s.ErrorCount] = (place.empty() ? "" : place + ": ") + WrittenStatement(s, message);
}

void AddWarning(CompilerState& s, const std::string& message) {
  const std::string place = OriginText(s, s.CurrentOrigin);
  s.WarningCount++;
  s.WarningPlaces[s.WarningCount] = place;
  s.WarningMessages[s.WarningCount] = (place.empty() ? "" : place + ": ") + "Warning: " + WrittenStatement(s, message);
}

void SetCurrentLine(CompilerState& s, int programLine) { s.CurrentOrigin = s.ProgramLines.OriginAt(programLine); }

void SetCurrentSubroutineLine(CompilerState& s, int subroutineLine) {
  s.CurrentOrigin = s.SubroutineLines.OriginAt(subroutineLine);
}

std::string OriginText(const CompilerState& s, const LineOrigin& origin) {
  if (!origin.Known()) return "";
  const std::string& written = s.SourceFiles(origin.file, 3);
  // Without a name as the user wrote it, the path as opened stands in.
  const std::string& name = written.empty() ? s.SourceFiles(origin.file, 1) : written;
  return name + ":" + std::to_string(origin.line);
}

namespace {

// The literal a "%STRINGn%" marker at index at stands for, with its quotes; false when
// no marker starts there. length is set to the marker's length.
bool StringMarkerAt(const CompilerState& s, const std::string& text, size_t at, std::string& literal,
                    size_t& length) {
  static const std::string kMarker = "%STRING";
  if (text.compare(at, kMarker.size(), kMarker) != 0) return false;
  size_t end = at + kMarker.size();
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') end++;
  const size_t digits = end - at - kMarker.size();
  // More than nine digits name no entry (and would not fit an int).
  if (digits == 0 || digits > 9 || end >= text.size() || text[end] != '%') return false;
  const int n = std::stoi(text.substr(at + kMarker.size(), digits));
  // A number outside 1 to StringCount is no marker, and the caller then copies the text unchanged.
  if (n < 1 || n > s.StringCount) return false;
  literal = "\"" + s.StringTable[n] + "\"";
  // For "%STRING12%" at index 0, end is 9 and the length 10, closing "%" included.
  length = end + 1 - at;
  return true;
}

}  // namespace

std::string WrittenStatement(const CompilerState& s, const std::string& statement) {
  std::string out;
  for (size_t i = 0; i < statement.size(); i++) {
    std::string literal;
    size_t length = 0;
    const char ch = statement[i];
    if (ch == '~') out += "<>";
    else if (ch == '{') out += "<=";
    else if (ch == '}') out += ">=";
    else if (StringMarkerAt(s, statement, i, literal, length)) {
      out += literal;
      // The loop's own i++ adds the last step. The literal is not scanned again, so a "~" or "{"
      // inside a string is kept.
      i += length - 1;
    } else out += ch;
  }
  return out;
}

void VerboseHeading(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine();
  s.console.PrintLine("     " + message);
}

void VerboseStep(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine("          " + message);
}

void VerboseDetail(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine("               " + message);
}

}  // namespace kestrel
