// The assembler file writer.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "compiler/backend/instructions.h"
#include "compiler/driver/state.h"

namespace kestrel {

// The text printed for a program line: the first two blanks become TABs (a TAB is
// appended for each blank missing); comment lines stay as they are.
std::string FormatOutputLine(const std::string& line);
// Hands every line of the assembler file to visit, in order, one at a time, so the
// file need not be held in memory beside the program.
void ForEachOutputLine(const CompilerState& s, const std::function<void(const std::string&)>& visit);
// Every line of the assembler file, in order.
std::vector<std::string> BuildOutputLines(const CompilerState& s);
// The origin of every line of the assembler file, from index 1: that of the list entry
// written there (a comment naming a statement has the statement's), none for the lines
// the writer adds around the program.
std::vector<LineOrigin> OutputLineOrigins(const CompilerState& s);
// The code part of the assembler file as an instruction list: the reset and interrupt
// vectors, the initialisation and the program lines, each entry as it is printed.
InstructionList ListProgram(const CompilerState& s);
// The pass that turns the program lines into s.Program and empties them; from then on
// the later passes and the writer work on the list.
void BuildInstructionList(CompilerState& s);
// The path the assembler file is written to: OutputPath, its folders found without
// regard to letter case.
std::string OutputFilePath(const CompilerState& s);
// Writes the assembler file to OutputPath; an error in the list when it cannot.
void WriteOutputFile(CompilerState& s);

}  // namespace kestrel
