#include "compiler/passes.h"

namespace kestrel {

void TidyVariables(CompilerState&) {}
void OptimiseIfs(CompilerState&) {}

}  // namespace kestrel
