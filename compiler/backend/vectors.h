// The reset and interrupt vectors of a program that never takes an interrupt.
#pragma once

#include <span>

#include "compiler/backend/instructions.h"
#include "compiler/backend/peephole.h"

namespace kestrel {

struct CompilerState;

// Whether anything in the list can turn interrupts on: a write to INTCON other than a
// bcf, or a retfie outside the interrupt vector's placeholder. Names are looked up in
// the facts (capitals), numbers read as addresses.
bool MayEnableInterrupts(std::span<const Instruction> list, const PeepholeFacts& facts);

// With no interrupt handler, no interrupt setting and nothing that can turn interrupts
// on, the placeholder at the interrupt vector (ORG 4, retfie) and the jump over it at
// the reset vector go: the initialisation starts at address 0. Returns the words saved.
int DropUnusedInterruptVector(CompilerState& s, const PeepholeFacts& facts);

}  // namespace kestrel
