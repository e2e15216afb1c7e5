// Arrays shared by the array passes and the subroutine parameter pass.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// The system array that carries a string constant into a subroutine; it holds at
// least this many bytes (more when a longer constant is passed).
inline constexpr int kSystemParameterArraySize = 20;
inline constexpr const char* kSystemParameterArray = "SYSTEMPARRAY";

// Row of ArrayTable whose name is exactly name, 0 when there is none.
int FindArray(const CompilerState& s, const std::string& name);

// The variable that holds the address of an array parameter: "Sys" + name + "Handler"
// (its "_H" partner holds the upper-bank bit).
std::string ArrayHandlerName(const std::string& name);

// Appends a byte variable to VariableNames unless a variable of that name (in any
// letter case) is already there.
void AddVariableOnce(CompilerState& s, const std::string& name);

}  // namespace kestrel
