// Writes of the port direction registers that change nothing because a reset left the
// register as the write would: every reset (power-on, MCLR, watchdog, brown-out) makes
// every pin an input, each TRIS bit 1.
//
// From the reset entry the instructions are followed in a straight line: through the
// start-up and the first statements, up to the first label anything names, a jump,
// call, return or computed jump, an interrupt enable (a write of INTCON other than bcf
// or clrf), an indirect access, the program's own assembler, or any instruction the
// pass does not know (a call of the oscillator calibration word, which returns at once,
// is followed). Until an instruction may write a TRIS register (any write naming
// it or its address, also one that a skip may pass over) the register still holds its
// reset value, and there
// - "bsf TRISx,n" goes when bit n is a direction bit (named TRISxn by the chip's file);
// - "movwf TRISx" with W holding 255 goes when every bit of the register the chip's
//   file names is a direction bit (TRISE of the 16F877A also holds PSPMODE), and the
//   "movlw 255" with it when nothing else reads that W.
// An instruction right after a skip stays, as does one inside the reach of a relative
// jump.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "compiler/backend/instructions.h"
#include "compiler/driver/state.h"

namespace kestrel {

struct DirectionRegister {
  int resetOnes = 0;       // the direction bits: 1 after every reset
  bool wholeByte = false;  // every named bit is a direction bit
};

struct ResetStateFacts {
  std::map<int, DirectionRegister> directions;  // by address
  std::map<std::string, int> addresses;         // every register and variable, in capitals
  bool enhanced = false;                        // the enhanced core's instructions
  int calibrationWord = -1;  // the factory's retlw of the oscillator calibration, -1 none
  std::set<int> untouchedFiles;                 // LineOrigin::file: the library
  std::set<std::pair<int, int>> untouchedLines;  // the program's own assembler lines

  // The address an operand names ("TRISB", "BUFFER+2", "0x86"); -1 when unknown.
  int AddressOf(const std::string& operand) const;
};

// Drops the writes the reset made already in the straight run from the reset entry (the
// first entry after "ORG 0", or the label the goto there names); a dropped bsf or movwf
// leaves a comment in its place. Returns the entries that went before entry `mark`, so
// that a caller can keep an index right.
size_t DropResetStateWrites(InstructionList& list, const ResetStateFacts& facts, size_t mark);

// The pass: on s.Program when optimising, before bank selection.
void DropWritesOfResetState(CompilerState& s);

}  // namespace kestrel
