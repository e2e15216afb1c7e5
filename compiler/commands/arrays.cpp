#include "compiler/passes.h"

namespace kestrel {

void CreateArrays(CompilerState&) {}
void ProcessArrayReferences(CompilerState&) {}

}  // namespace kestrel
