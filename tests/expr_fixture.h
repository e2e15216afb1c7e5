// Small helpers shared by the expression engine's tests.
#pragma once

#include <string>

#include "compiler/driver/state.h"

namespace kestrel::test {

// Adds a variable as the declaration pass would: a WORD gets its _H partner and marks
// that word variables exist.
inline void Declare(CompilerState& s, const std::string& name, const std::string& type = "") {
  s.Variables.Append(name, VarType::Parse(type));
  if (type == "WORD") {
    s.Variables.Append(name + "_H");
    s.UsesWordVariables = 1;
  }
}

inline void DeclareWord(CompilerState& s, const std::string& name) { Declare(s, name, "WORD"); }

}  // namespace kestrel::test
