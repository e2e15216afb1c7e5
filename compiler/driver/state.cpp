#include "compiler/driver/state.h"

namespace kestrel {

CompilerState::CompilerState()
    : Version("0.1 22/12/2026"), StarLine(";" + std::string(80, '*')) {}

void AddError(CompilerState& s, const std::string& message) {
  s.ErrorCount++;
  s.ErrorMessages[s.ErrorCount] = message;
}

void VerboseHeading(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine();
  s.console.PrintLine("     " + message);
}

void VerboseStep(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine("          " + message);
}

void VerboseDetail(CompilerState& s, const std::string& message) {
  if (s.Verbose == 0) return;
  s.console.PrintLine("               " + message);
}

}  // namespace kestrel
