/*
 * Edits two lists of lines, the program and the subroutine store, each valid only up to its own
 * count in the compiler state. Inserts and deletes go through shared helpers that change list and
 * count together, while appends write just past the count. Subroutine inserts and deletes then
 * pass the position to the subroutine table.
 */
#include "compiler/driver/linestore.h"

#include "compiler/driver/text.h"

namespace kestrel {

namespace {

// Stores text at position (1..count + 1) of a counted list, moving later lines down.
// Returns the position used.
int InsertCounted(TextList& lines, int& count, const std::string& text, int position, LineOrigin origin) {
  // Positions out of range are clamped, not refused: with count 5, 0 becomes 1 and 9 becomes 6, an
  // append.
  if (position < 1) position = 1;
  if (position > count + 1) position = count + 1;
  lines.InsertAt(position, text, origin);
  count++;
  // Entries above the counter are empty; drop one so the list does not creep.
  if (lines.StoredSize() > count + 1) lines.EraseAt(count + 1);
  return position;
}

bool DeleteCounted(TextList& lines, int& count, int position) {
  // Unlike an insert, a position out of range changes nothing; false tells the caller so.
  if (position < 1 || position > count) return false;
  lines.EraseAt(position);
  count--;
  return true;
}

}  // namespace

void InsertLine(CompilerState& s, const std::string& text, int position) {
  InsertCounted(s.ProgramLines, s.ProgramLineCount, text, position, s.CurrentOrigin);
}

void DeleteLine(CompilerState& s, int position) { DeleteCounted(s.ProgramLines, s.ProgramLineCount, position); }

void AppendLine(CompilerState& s, const std::string& text) { AppendLine(s, text, s.CurrentOrigin); }

void AppendLine(CompilerState& s, const std::string& text, LineOrigin origin) {
  s.ProgramLineCount++;
  s.ProgramLines[s.ProgramLineCount] = text;
  s.ProgramLines.SetOrigin(s.ProgramLineCount, origin);
}

void AppendSubroutineLine(CompilerState& s, const std::string& text) {
  s.SubroutineLineCount++;
  s.SubroutineLines[s.SubroutineLineCount] = text;
  s.SubroutineLines.SetOrigin(s.SubroutineLineCount, s.CurrentOrigin);
}

void InsertSubroutineLine(CompilerState& s, const std::string& text, int position) {
  // The table must get the clamped position, where the line really went.
  position = InsertCounted(s.SubroutineLines, s.SubroutineLineCount, text, position, s.CurrentOrigin);
  s.Subroutines.LineInserted(position);
}

void DeleteSubroutineLine(CompilerState& s, int position) {
  // Without a removed line, the table's line numbers must not shift.
  if (!DeleteCounted(s.SubroutineLines, s.SubroutineLineCount, position)) return;
  s.Subroutines.LineDeleted(position);
}

}  // namespace kestrel
