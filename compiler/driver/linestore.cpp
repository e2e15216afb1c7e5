#include "compiler/driver/linestore.h"

#include "compiler/driver/text.h"

namespace kestrel {

void InsertLine(CompilerState& s, const std::string& text, int position) {
  if (position < 1) position = 1;
  if (position > s.ProgramLineCount + 1) position = s.ProgramLineCount + 1;
  // Entries above the counter are empty; drop one so the list does not creep.
  s.ProgramLines.InsertAt(position, text);
  s.ProgramLineCount++;
  if (s.ProgramLines.StoredSize() > s.ProgramLineCount + 1)
    s.ProgramLines.EraseAt(s.ProgramLineCount + 1);
}

void DeleteLine(CompilerState& s, int position) {
  if (position < 1 || position > s.ProgramLineCount) return;
  s.ProgramLines.EraseAt(position);
  s.ProgramLineCount--;
}

void AppendLine(CompilerState& s, const std::string& text) {
  s.ProgramLineCount++;
  s.ProgramLines[s.ProgramLineCount] = text;
}

void InsertSubroutineLine(CompilerState& s, const std::string& text, int position) {
  if (position < 1) position = 1;
  if (position > s.SubroutineLineCount + 1) position = s.SubroutineLineCount + 1;
  s.SubroutineLines.InsertAt(position, text);
  s.SubroutineLineCount++;
  if (s.SubroutineLines.StoredSize() > s.SubroutineLineCount + 1)
    s.SubroutineLines.EraseAt(s.SubroutineLineCount + 1);
  for (int j = 1; j <= s.SubroutineCount; j++) {
    int first = ValInt(s.SubroutineTable(j, 2));
    int last = ValInt(s.SubroutineTable(j, 3));
    if (first >= position) first++;
    if (last > position - 2) last++;
    s.SubroutineTable(j, 2) = IntText(first);
    s.SubroutineTable(j, 3) = IntText(last);
  }
}

void DeleteSubroutineLine(CompilerState& s, int position) {
  if (position < 1 || position > s.SubroutineLineCount) return;
  s.SubroutineLines.EraseAt(position);
  s.SubroutineLineCount--;
  for (int j = 1; j <= s.SubroutineCount; j++) {
    int first = ValInt(s.SubroutineTable(j, 2));
    int last = ValInt(s.SubroutineTable(j, 3));
    if (first > position) first--;
    if (last >= position) last--;
    s.SubroutineTable(j, 2) = IntText(first);
    s.SubroutineTable(j, 3) = IntText(last);
  }
}

}  // namespace kestrel
