// The classic core's computed jumps into a retlw table (a string literal's lookup, a
// SELECT CASE table) add the table's low address byte to the index and carry into
// PCLATH:
//
//   movlw high T / movwf PCLATH / movlw low T / addwf X, W / btfsc STATUS, C /
//   incf PCLATH, F / movwf PCL / T: retlw ... / retlw ...
//
// Where every entry the index can reach lies in the 256-word block of T, the add never
// carries, and the skip and the increment go: two words and two cycles a lookup.
#pragma once

#include "compiler/backend/instructions.h"
#include "compiler/driver/state.h"

namespace kestrel {

// Drops the carry of each table, in address order, whose entries lie in the block of its
// first entry where the table stands once the earlier drops and its own have moved it
// (the carry stands before the table, so the table moves down with it). Only in a list
// that fills no more than the first page, whose other jumps are to labels or relative
// jumps that reach over no dropped pair, and that has no computed jump of its own besides
// the tables'. Returns the number of tables changed.
int DropTableCarries(InstructionList& list);

// The pass on the program, when optimising, on the classic core.
void DropTableCarriesOfProgram(CompilerState& s);

}  // namespace kestrel
