// Narrower bank selections: once the program is laid out, the bank selected before each
// banksel is worked out over every way into it (jumps, calls, skips, fall-through). A
// banksel of the bank already selected goes; on the classic core, where a banksel sets
// both RP0 and RP1 (two words), one whose other bit is already right becomes the one
// bcf or bsf of the bit that changes.
#pragma once

#include <string>

#include "compiler/backend/instructions.h"
#include "compiler/backend/peephole.h"

namespace kestrel {

struct BankCore {
  bool enhanced = false;  // movlb: one word, every bank bit at once
  int bankselWords = 2;   // classic core: 1 with two banks (RP0 only), 2 with four
  std::string rp0 = "RP0", rp1 = "RP1";  // the bit names of the chip's STATUS
};

// Rewrites the banksel entries of the list that the banks on every way in make
// needless or wider than needed; returns the words saved. Entries the facts keep as
// written, and those whose place and size matter (after a skip, in a jump table, within
// a relative jump's reach), stay.
int NarrowBankSelections(InstructionList& list, const PeepholeFacts& facts, const BankCore& core);

}  // namespace kestrel
