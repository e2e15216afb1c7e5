// Helpers for the statement pass tests: a compiler state holding given program lines,
// and the condition code the condition compiler gives for a condition, so that the
// placement of that code can be checked whatever the condition compiler produces.
#pragma once

#include <string>
#include <vector>

#include "compiler/driver/state.h"
#include "compiler/expr/condition.h"

namespace kestrel::testing {

using Lines = std::vector<std::string>;

inline void LoadProgram(CompilerState& s, const Lines& lines) {
  s.ProgramLineCount = 0;
  for (const std::string& line : lines) s.ProgramLines[++s.ProgramLineCount] = line;
}

inline Lines ProgramOf(const CompilerState& s) {
  Lines out;
  for (int i = 1; i <= s.ProgramLineCount; i++) out.push_back(s.ProgramLines[i]);
  return out;
}

inline Lines ErrorsOf(const CompilerState& s) {
  Lines out;
  for (int i = 1; i <= s.ErrorCount; i++) out.push_back(s.ErrorMessages[i]);
  return out;
}

inline Lines VariablesOf(const CompilerState& s) {
  Lines out;
  for (int i = 1; i <= s.Variables.Count(); i++) out.push_back(s.Variables.NameAt(i));
  return out;
}

// The lines CompileCondition gives for a condition on a fresh state.
inline Lines ConditionFor(std::string condition, const std::string& sense) {
  CompilerState s;
  CompileCondition(s, condition, sense);
  Lines out;
  for (int i = 1; i <= s.ConditionLineCount; i++) out.push_back(s.ConditionLines[i]);
  return out;
}

// Joins pieces of expected program text.
inline Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// True once the condition compiler produces code (tests of exact condition lines wait
// for it).
inline bool ConditionCompilerReady() { return !ConditionFor("A = 5", "FALSE").empty(); }

}  // namespace kestrel::testing

#define REQUIRE_CONDITION_COMPILER()                                              \
  do {                                                                            \
    if (!::kestrel::testing::ConditionCompilerReady())                            \
      GTEST_SKIP() << "the condition compiler does not produce code yet";         \
  } while (0)
