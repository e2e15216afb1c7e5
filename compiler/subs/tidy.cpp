// The tidying passes near the end of compilation: registers out of the variable table,
// and short IF blocks folded into a single skip (on the instruction list).
#include <cctype>
#include <map>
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
  s.Variables.RemoveIf([&](const Variable& v) { return registers.count(v.name) > 0; });
}

// An IF whose block is one instruction reads: skip, jump to ENDIFn, instruction, ENDIFn.
// The skip is inverted so it jumps over the instruction itself, and the jump and the
// label go; the label stays when other jumps lead to it (a condition compiled to
// branches jumps to it from each of its parts).
void OptimiseIfs(CompilerState& s) {
  std::map<std::string, int> jumpsTo;
  for (const Instruction& entry : s.Program)
    if (entry.mnemonic == "goto") jumpsTo[entry.operands]++;
  // Built anew entry by entry (erasing from the list would take time with its square).
  InstructionList out;
  out.reserve(s.Program.size());
  for (Instruction& entry : s.Program) {
    out.push_back(std::move(entry));
    const size_t n = out.size();
    if (n < 4) continue;
    const Instruction& label = out[n - 1];
    const Instruction& jump = out[n - 3];
    Instruction& skip = out[n - 4];
    const bool folds = label.kind == EntryKind::Label && Left(label.label, 5) == "ENDIF" &&
                       jump.mnemonic == "goto" && jump.operands == label.label &&
                       (skip.mnemonic == "btfsc" || skip.mnemonic == "btfss");
    if (!folds) continue;
    std::string text = skip.text;
    const size_t at = LCase(text).find(skip.mnemonic);
    const char other = skip.mnemonic == "btfsc" ? 's' : 'c';
    text[at + 4] = std::isupper(static_cast<unsigned char>(text[at + 4])) ? UpperChar(other) : other;
    skip = ReadInstruction(text, skip.origin, 0);
    const bool labelUsedElsewhere = --jumpsTo[label.label] > 0;
    if (!labelUsedElsewhere) out.pop_back();
    out.erase(out.end() - (labelUsedElsewhere ? 3 : 2));
  }
  s.Program = std::move(out);
}

}  // namespace kestrel
