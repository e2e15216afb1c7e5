#include "compiler/passes.h"

namespace kestrel {

void FindDeclaredVariables(CompilerState&) {}
void SortVariables(CompilerState&) {}

}  // namespace kestrel
