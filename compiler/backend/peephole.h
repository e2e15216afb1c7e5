// The peephole pass: small rewrites of the instruction list that keep what the program
// does and save words and cycles. It runs after the list is built and before page
// selection, so page selection lays out the shorter program.
//
// The rules:
// - a jump to a label whose first instruction is a goto jumps to that goto's label;
// - a goto to the label on the next line goes;
// - a load of W that W already holds goes: `movf X,W` after `movwf X` or `movf X,W`,
//   `movlw k` after `movlw k`;
// - a banksel of the bank already selected goes, and one that another follows with
//   nothing between that works on a bank;
// - `movlw 0` and `movwf X` with only bank selections between become `clrf X` where W
//   and the Z flag are not read afterwards;
// - a bcf/bsf of a STATUS flag that is set again before anything reads it goes.
// None of them fires across a label for what it tracks (a label is a way in from
// elsewhere), removes or widens the instruction after a skip, removes anything inside
// the reach of a relative jump ($+n) or of a computed jump (a write to PCL), or removes a
// `movf` whose Z flag a later instruction may read. Loads of special function registers
// always stay: only RAM variables are known to read back what was written. The library's
// routines are left as written: they count their cycles (Tone, the delays), and a rule
// would change their timing.
#pragma once

#include <set>
#include <utility>
#include <string>
#include <unordered_map>

#include "compiler/backend/instructions.h"

namespace kestrel {

struct CompilerState;

// What the rules know of the program: the addresses of its RAM variables and of the
// chip's registers (names in capitals), the source files whose lines stay exactly as
// written (the library's routines count their cycles), and the lines of the program's
// own files that are PIC instructions, which stay as written too (a program may count
// the cycles of its own instructions).
struct PeepholeFacts {
  std::unordered_map<std::string, int> ram;
  std::unordered_map<std::string, int> special;
  std::set<std::string> everyBank;
  std::set<std::string> temporaries;  // the compiler's own scratch bytes (SYSTEMP1, SYSTEMP1_H ...)  // the core registers every bank holds (STATUS, INTCON ...)
  std::set<int> untouchedFiles;                 // LineOrigin::file
  std::set<std::pair<int, int>> untouchedLines;  // LineOrigin::file, LineOrigin::line

  // The address of a register or variable (a name in capitals, or a number); -1 when
  // unknown.
  int AddressOf(const std::string& name) const;
};

// Applies the rules until none fires; returns the number of words saved.
int ApplyPeephole(InstructionList& list, const PeepholeFacts& facts);

// The lines of the program's own files (not the library's) that are PIC instructions
// written by the user, as (LineOrigin::file, LineOrigin::line).
std::set<std::pair<int, int>> OwnInstructionLines(const CompilerState& s);

// The pass: works on s.Program unless optimisation is turned off.
void OptimisePeephole(CompilerState& s);

}  // namespace kestrel
