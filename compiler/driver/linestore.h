// Line store operations on the program lines and the subroutine store.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// Stores text at position, moving the lines from position on one place down;
// position = ProgramLineCount + 1 appends. A new line takes the current origin (the
// line the pass works on); AppendLine can be given another.
void InsertLine(CompilerState& s, const std::string& text, int position);
// Removes the line at position (1..ProgramLineCount), moving later lines up.
void DeleteLine(CompilerState& s, int position);
// Appends a line to the program.
void AppendLine(CompilerState& s, const std::string& text);
void AppendLine(CompilerState& s, const std::string& text, LineOrigin origin);
// Appends a line to the subroutine store, with the current origin.
void AppendSubroutineLine(CompilerState& s, const std::string& text);

// As InsertLine and DeleteLine on the subroutine store, keeping the first and last line
// numbers of every routine of the subroutine table right: a line inserted directly after a
// routine's last line becomes part of that routine.
void InsertSubroutineLine(CompilerState& s, const std::string& text, int position);
void DeleteSubroutineLine(CompilerState& s, int position);

}  // namespace kestrel
