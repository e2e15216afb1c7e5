/*
 * Ties array DIMs in the program to library routines by source file and line: it first gathers the
 * origins whose routine is not required, then deletes the matching program lines in one pass.
 */
#include "compiler/subs/libraryarrays.h"

#include <set>
#include <utility>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/frontend/sourcefiles.h"
#include "compiler/frontend/statements.h"

namespace kestrel {

namespace {

// The origins of the array DIMs inside library SUBs that are not in the program.
std::set<std::pair<int, int>> UnusedLibraryDims(const CompilerState& s) {
  // Before the usage analysis fills this set, needed routines would lose their arrays too.
  const std::set<int> required = s.Subroutines.RequiredRows();
  std::set<std::pair<int, int>> dims;
  for (const auto& [origin, row] : s.SubroutineArrayDims)
    if (!required.count(row) && IsLibraryFile(s, origin.file)) dims.insert({origin.file, origin.line});
  return dims;
}

}  // namespace

void DropArraysOfUnusedLibraryRoutines(CompilerState& s) {
  const std::set<std::pair<int, int>> unused = UnusedLibraryDims(s);
  if (unused.empty()) return;
  int L = 1;
  while (L <= s.ProgramLineCount) {
    const LineOrigin& origin = s.ProgramLines.OriginAt(L);
    const Statement& line = s.ProgramLines.StatementAt(L);
    // A DIM with AS stays even if its origin matches.
    if (line.kind == StatementKind::Dim && !line.HasWord("AS") && unused.count({origin.file, origin.line})) {
      DeleteLine(s, L);
      continue;
    }
    L++;
  }
}

}  // namespace kestrel
