// The tidying passes near the end of compilation: registers out of the variable table,
// and short IF blocks folded into a single skip.
#include <set>

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"
#include "compiler/passes.h"

namespace kestrel {

// Command compilers register every name they write, chip registers included; a register
// must not get a RAM address of its own.
void TidyVariables(CompilerState& s) {
  std::set<std::string> registers;
  for (int r = 1; r <= s.ChipRegisterCount; r++) registers.insert(s.ChipRegisters(r, 1));
  int kept = 0;
  for (int i = 1; i <= s.VariableCount; i++) {
    if (registers.count(s.VariableNames[i])) continue;
    kept++;
    if (kept != i) s.VariableNames[kept] = s.VariableNames[i];
  }
  for (int i = kept + 1; i <= s.VariableCount; i++) s.VariableNames[i].clear();
  s.VariableCount = kept;
}

// An IF whose block is one instruction reads: skip, jump to ENDIFn, instruction, ENDIFn.
// The skip is inverted so it jumps over the instruction itself, and the jump and the
// label go.
void OptimiseIfs(CompilerState& s) {
  int i = 1;
  while (i <= s.ProgramLineCount) {
    const std::string& label = s.ProgramLines[i];
    if (Left(label, 5) != "ENDIF" || i < 4 || s.ProgramLines[i - 2] != " goto " + label) {
      i++;
      continue;
    }
    std::string& skip = s.ProgramLines[i - 3];
    if (Left(skip, 6) == " btfsc") {
      skip.replace(skip.find("btfsc"), 5, "btfss");
    } else if (Left(skip, 6) == " btfss") {
      skip.replace(skip.find("btfss"), 5, "btfsc");
    } else {
      i++;
      continue;
    }
    DeleteLine(s, i);
    DeleteLine(s, i - 2);
    // The line that followed the label now stands at i - 1.
    i = i - 1;
  }
}

}  // namespace kestrel
