// The variable table: declarations, sorting and merging, and the room the variables
// need in RAM.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

struct Statement;  // compiler/frontend/statements.h

// The entries of the DIM statement "DIM list [AS type]" (its text and its record, see
// DimEntries); a malformed list is reported, naming the statement, and gives false.
bool ReadDimList(CompilerState& s, const std::string& statement, const Statement& record,
                 std::vector<std::string>& entries);

// Declares a variable of the type (BYTE, WORD, INTEGER, LONG, STRING...) in the table,
// with the bytes above its own that the type has (_H; _H, _U and _E for a LONG). A name
// declared before with another type is reported.
void DeclareVariable(CompilerState& s, const std::string& name, const std::string& type);

// Declares a word variable of the compiler's own after the declarations were read (its
// _H partner too), with the system's word registers when it is the program's first word.
void DeclareLateWord(CompilerState& s, const std::string& name);
// The same for a variable of the compiler's own of any type (an INTEGER or LONG array
// element's temporary).
void DeclareLateVariable(CompilerState& s, const std::string& name, const std::string& type);

// Reports, as an error, variables for which the free-address list has no address left
// (variable i lives at free address i), naming how many bytes are missing. Run once the
// variable table is final.
void CheckVariableRoom(CompilerState& s);

// The words of letters, digits and "_" in the line, in order (names and numbers).
std::vector<std::string> LineWords(const std::string& line);

// True when the line names a variable declared INTEGER or LONG as a whole word: its
// calculations are compiled inline, byte by byte.
bool NamesWideVariable(const CompilerState& s, const std::string& line);

// The first row of the variable table named name (in any case when anyCase), 0 when
// there is none.
int FindVariableRow(const CompilerState& s, const std::string& name, bool anyCase);

}  // namespace kestrel
