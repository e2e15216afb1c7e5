#include "compiler/expr/calculation.h"

namespace kestrel {

void CompileCalculation(CompilerState&, std::string&) {}

}  // namespace kestrel
