/*
 * Splices generated lines into the program list in place of one statement, and copies the compiled
 * condition out of shared state into a list for such a splice.
 */
#include "compiler/commands/statementtext.h"

#include "compiler/driver/linestore.h"
#include "compiler/driver/text.h"

namespace kestrel {

void AddVariableName(CompilerState& s, const std::string& name) {
  s.Variables.Append(name);
}

int ReplaceLineBy(CompilerState& s, int position, const std::vector<std::string>& lines) {
  if (lines.empty()) return 0;
  s.ProgramLines[position] = lines[0];
  // Each insertion pushes later lines down, so ascending k keeps the order: three lines at
  // position 10 fill 10, 11 and 12.
  for (size_t k = 1; k < lines.size(); k++)
    InsertLine(s, lines[k], position + static_cast<int>(k));
  return static_cast<int>(lines.size());
}

std::vector<std::string> ConditionCode(const CompilerState& s) {
  std::vector<std::string> code;
  // ConditionLines counts from 1; a count of 0 gives an empty list.
  for (int k = 1; k <= s.ConditionLineCount; k++) code.push_back(s.ConditionLines[k]);
  return code;
}

}  // namespace kestrel
