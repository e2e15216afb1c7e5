// The compiler driver: one compilation as a fixed sequence of passes.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// Runs a whole compilation for the command-line arguments (without the program's
// name); returns the process's exit status.
int RunCompiler(CompilerState& s, const std::vector<std::string>& args);
// Everything after the command line: front end, passes, output file. No report.
void CompileProgram(CompilerState& s);

// The driver's own small passes.
void AppendProgramEnd(CompilerState& s);
void AddStringLookupTables(CompilerState& s);
// Takes out the lookup table of every string no line calls any more: one named only in
// an #IFDEF block that was left out, or in a SUB that is never called.
void DropUncalledStringTables(CompilerState& s);
void AddRequiredSubroutines(CompilerState& s);
void ReleaseSubroutineStore(CompilerState& s);
void ExpandPlusMinusEquals(CompilerState& s);
void CompileExitSubAndEnd(CompilerState& s);
void CompileGosubReturn(CompilerState& s);
void CompileGotosAndLabels(CompilerState& s);
// Reports program lines left over after the command passes that are neither an
// instruction, a label, a comment nor empty ("Unknown command", ELSE).
void CheckUnknownCommands(CompilerState& s);
// An error when the program needs more program memory than the chip has, or more than
// one page (calls and jumps carry no page selection).
void CheckProgramSize(CompilerState& s);
void OptimiseVariableClears(CompilerState& s);
// Lines with brackets nested deeper than any program needs are reported and turned
// into comments before the passes, several of which recurse or copy once per level.
void RefuseDeepBrackets(CompilerState& s);

}  // namespace kestrel
