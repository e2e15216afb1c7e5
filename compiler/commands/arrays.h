// Arrays shared by the array passes and the subroutine parameter pass.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"

namespace kestrel {

// The system array that carries a string constant into a subroutine; it holds at
// least this many bytes (more when a longer constant is passed).
inline constexpr int kSystemParameterArraySize = 20;
inline constexpr const char* kSystemParameterArray = "SYSTEMPARRAY";

// Row of ArrayTable whose name is exactly name, 0 when there is none.
int FindArray(const CompilerState& s, const std::string& name);

// The bytes of one element of an array of the element type: 1 for bytes ("" or BYTE),
// 2 for WORD (low byte first); 0 for a type arrays cannot hold.
int ElementTypeWidth(const std::string& type);
// The bytes of one element of the array in row r of ArrayTable.
int ElementWidth(const CompilerState& s, int row);
// The names of the bytes of a variable of width bytes, lowest first: NAME, NAME_H.
std::vector<std::string> ElementByteNames(const std::string& name, int width);

// True when the expression names a word array (reads one of its elements): from the
// array table and, before the arrays are created, from the DIM lines of the program.
bool NamesWordArray(const CompilerState& s, const std::string& expression);

// The variable that holds the address of an array parameter: "Sys" + name + "Handler"
// (its "_H" partner holds the upper-bank bit).
std::string ArrayHandlerName(const std::string& name);

// When optimising: true when the upper part of every indirect address is zero all the
// time, so that an access need not set it. Every array lies below H'100' (a parameter then
// points below it too), STATUS IRP is clear from reset on, and no line of the program may
// set it (on the enhanced core: FSR0H is zero from reset on and no line names it).
bool IndirectHighStaysZero(const CompilerState& s);

// Appends a byte variable to the variable table unless a variable of that name (in any
// letter case) is already there.
void AddVariableOnce(CompilerState& s, const std::string& name);

}  // namespace kestrel
