// Moving loop labels in front of the function calls of their loop head.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel {

// True for the top label of a conditional wait or of a DO loop, the labels that the
// function fix moves above the calls standing before them.
bool IsLoopHeadLabel(const std::string& line);
// True for a call line made from a function use (" call FN_...").
bool IsFunctionCallLine(const std::string& line);

// For a loop head label at line index whose line above is a function call line, the
// index of the first of the function call lines directly above it: the place the label
// is moved to, so every jump back to the label runs the calls again. 0 when the label
// has no function calls before it.
int FirstFunctionCallBeforeLabel(const CompilerState& s, int labelIndex);

}  // namespace kestrel
