#include "compiler/expr/condition.h"

namespace kestrel {

void CompileCondition(CompilerState&, std::string&, const std::string&) {}
int CountOccurrences(const std::string&, const std::string&) { return 0; }
int ContainsWordVariable(const CompilerState&, const std::string&) { return 0; }

}  // namespace kestrel
