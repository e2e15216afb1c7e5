// Conditional compilation: each #IFDEF block is kept (losing only its two marker lines)
// or removed whole.
//
// "#IFDEF NAME" keeps its block when NAME is a define. Define substitution would
// replace NAME by its value before this pass runs, so the word of a plain #IFDEF is
// marked beforehand with a leading "~", which ends no word for the substitution.
// "#IFDEF WORD value, value, ..." keeps its block when WORD (usually a define already
// replaced by its value, such as CHIPNAME) equals one of the values.
#include "compiler/frontend/ifdefs.h"

#include "compiler/driver/linestore.h"
#include "compiler/frontend/defines.h"
#include "compiler/frontend/lexer.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

namespace {

const char kPlainMark = '~';

void MarkPlainIfdef(std::string& line) {
  if (!IsIfdefLine(line) || Mid(line, 7, 1) != " ") return;
  std::string word = Mid(line, 8);
  if (word.empty() || Contains(word, " ") || word[0] == kPlainMark) return;
  line = Left(line, 7) + kPlainMark + word;
}

// The #IFDEF line as written, without the mark of a plain name.
std::string WrittenIfdef(const std::string& line) {
  if (Mid(line, 8, 1) == std::string(1, kPlainMark)) return Left(line, 7) + Mid(line, 9);
  return line;
}

bool IsDefineName(const CompilerState& s, const std::string& name) {
  return s.Constants.Has(name);
}

// The list entries of "#IFDEF WORD a, b, c", with entries naming a define replaced
// by the define's value.
std::vector<std::string> ListEntries(const CompilerState& s, std::string list) {
  std::vector<std::string> entries;
  int comma;
  while ((comma = InStr(list, ",")) > 0) {
    entries.push_back(Left(list, comma - 1));
    list = Mid(list, comma + 1);
    if (Left(list, 1) == " ") list = Mid(list, 2);
  }
  entries.push_back(list);
  for (std::string& entry : entries)
    if (const int row = s.Constants.FindNoCase(entry)) entry = s.Constants.At(row).value;
  return entries;
}

// Whether the block of the #IFDEF line (substituted) stays; an empty list is reported
// when report is set.
bool BlockStays(CompilerState& s, const std::string& line, bool report) {
  std::string word = Mid(line, 8);
  int blank = InStr(word, " ");
  if (blank == 0) {
    if (Left(word, 1) == std::string(1, kPlainMark)) word = Mid(word, 2);
    return IsDefineName(s, word);
  }
  std::string list = Mid(word, blank + 1);
  word = Left(word, blank - 1);
  if (Trim(list).empty()) {
    if (report) AddError(s, "#IFDEF has an empty list of values: " + line);
    return false;
  }
  for (const std::string& entry : ListEntries(s, list))
    if (UCase(entry) == UCase(word)) return true;
  return false;
}

// The line of the #ENDIF that closes the #IFDEF at start; 0 when there is none.
int MatchingEndif(const CompilerState& s, int start) {
  int depth = 0;
  for (int j = start; j <= s.ProgramLineCount; j++) {
    if (IsIfdefLine(s.ProgramLines[j])) depth++;
    if (IsEndifLine(s.ProgramLines[j])) depth--;
    if (depth == 0) return j;
  }
  return 0;
}

}  // namespace

bool IsIfdefLine(const std::string& line) { return EqualsNoCase(DirectiveAt(line), "#IFDEF"); }
bool IsEndifLine(const std::string& line) { return EqualsNoCase(DirectiveAt(line), "#ENDIF"); }

bool IfdefHolds(CompilerState& s, const std::string& line) {
  std::string substituted = line;
  MarkPlainIfdef(substituted);
  // As the define pass does: round after round until the line no longer changes.
  for (int round = 0; round < s.Constants.Count() + 2; round++) {
    const std::string before = substituted;
    ReplaceDefinesInLine(s, substituted);
    if (substituted == before || substituted.size() > 20000) break;
  }
  // The start-up markers of defines from source files are gone when RemoveIfdefs runs.
  size_t marker = substituted.find(";STARTUP");
  if (marker != std::string::npos) substituted.erase(marker);
  return BlockStays(s, substituted, false);
}

bool IfdefBlockStays(CompilerState& s, const std::string& line) { return BlockStays(s, line, false); }

void KeepPlainIfdefNames(CompilerState& s) {
  for (int i = 1; i <= s.ProgramLineCount; i++) MarkPlainIfdef(s.ProgramLines[i]);
  for (int i = 1; i <= s.SubroutineLineCount; i++) MarkPlainIfdef(s.SubroutineLines[i]);
}

void RemoveIfdefs(CompilerState& s) {
  int i = 1;
  while (i <= s.ProgramLineCount) {
    const std::string line = s.ProgramLines[i];
    if (!IsIfdefLine(line)) {
      i++;
      continue;
    }
    SetCurrentLine(s, i);
    bool stays = BlockStays(s, line, true);
    int end = MatchingEndif(s, i);
    if (end == 0) {
      // Without its #ENDIF the block has no end: the line goes, the rest is kept.
      AddError(s, "#IFDEF without #ENDIF: " + WrittenIfdef(line));
      DeleteLine(s, i);
      continue;
    }
    if (stays) {
      DeleteLine(s, end);
      DeleteLine(s, i);
    } else {
      for (int j = end; j >= i; j--) DeleteLine(s, j);
    }
    // The line now at i is looked at next: an inner #IFDEF of a kept block is decided
    // in turn.
  }
}

}  // namespace kestrel
