// Interrupts written in BASIC: ON INTERRUPT event CALL sub, the catch-all SUB Interrupt,
// INTON and INTOFF, the handler routine and the entry code at the interrupt vector.
//
// The entry code at address 4 saves W, STATUS, PCLATH and FSR in bytes that every bank
// reaches, clears STATUS (bank 0), sets PCLATH to the page of SysInterruptHandler (page
// 0 while the program fits it), calls the handler and restores them before retfie. SysInterruptHandler is an ordinary routine of the program
// lines, entered with an unknown bank: for each event it tests the enable and the flag
// bit, clears the flag and calls the event's SUB; then it calls the catch-all SUB. The
// working variables that both the main program and the handler use are saved by the
// handler and restored before it returns.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The label of the handler routine that the entry code calls.
extern const char* const kInterruptHandlerLabel;
// The labels in the handler that its tests of each source skip to begin with this; the
// last of them stands before the handler's return.
extern const char* const kInterruptNextLabel;

// True when the program handles interrupts in BASIC (an ON INTERRUPT line or a SUB
// Interrupt), so that the interrupt vector holds the entry code.
bool HandlesInterrupts(const CompilerState& s);

// Reads the ON INTERRUPT lines (each becomes the lines that clear the flag and enable the
// source, PEIE and GIE), turns INTON and INTOFF into the lines that set and clear GIE,
// finds the catch-all SUB, and reserves the bytes that keep the context. Needs the chip
// model: runs after BuildMemoryMap.
void ReadInterruptCommands(CompilerState& s);

// Appends SysInterruptHandler to the program lines, after the program's end.
void AppendInterruptHandler(CompilerState& s);

// Once the code is generated: finds the routines and variables that the main program and
// the handler reach, reports a SUB, function or GOSUB label that both call, and makes the
// handler save and restore the working variables that both use.
void SeparateInterruptWork(CompilerState& s);

// The lines at the interrupt vector after "ORG 4", without the blanks of the output
// format: the names of the context bytes, the saving, the call, the restoring, retfie.
std::vector<std::string> InterruptEntryLines(const CompilerState& s);

}  // namespace kestrel
